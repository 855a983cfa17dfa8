#include "engine/animator.h"

#include "engine/animation_player.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace sw {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::attached() {}

void Animator::SetTrigger(const std::string& name) {
  triggers_[name] = true;
  Engine& e = engine();
  if (e.tracing()) e.trace("trigger " + gameObject().path() + " " + name);
}

void Animator::ResetTrigger(const std::string& name) {
  triggers_[name] = false;
  Engine& e = engine();
  if (e.tracing()) e.trace("reset " + gameObject().path() + " " + name);
}

void Animator::SetBool(const std::string& name, bool value) {
  auto [it, inserted] = bools_.try_emplace(name, false);
  if (!inserted && it->second == value) return;
  if (inserted && !value) return;  // unset booleans read false: no change
  it->second = value;
  Engine& e = engine();
  if (e.tracing()) e.trace("bool " + gameObject().path() + " " + name + (value ? " true" : " false"));
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

bool Animator::isTriggerSet(const std::string& name) const {
  auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

bool Animator::consumeTrigger(const std::string& name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end() || !it->second) return false;
  it->second = false;
  return true;
}

std::string Animator::setController(std::shared_ptr<const AnimationController> controller) {
  player_ = controller ? std::make_unique<AnimationPlayer>(std::move(controller)) : nullptr;
  return player_ ? player_->bind(gameObject()) : "";
}

void Animator::advance(float dt) {
  if (player_) player_->advance(*this, dt);
}

std::string Animator::stateName() const { return player_ ? player_->stateName() : ""; }

}  // namespace sw
