/*
 * Keeps an object's triggers and booleans by name and passes each frame on to the player, if a
 * controller is set. Scripts write the parameters; the player reads them when it tests transitions
 * and consumes the trigger of the one it takes. A name that was never set reads as false, and
 * reading it adds no entry.
 */
#include "engine/animator.h"

#include "engine/animation_player.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace sw {

// Defined here, where AnimationPlayer is a complete type, because the unique_ptr member must be
// able to delete it.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::attached() {}

namespace {
// The entry for NAME, made the first time it is named.
bool& entryOf(std::map<std::string, bool, std::less<>>& map, std::string_view name) {
  auto it = map.find(name);
  // A string is built only for a new name. The returned reference stays valid, as map entries do
  // not move on later insertions.
  if (it == map.end()) it = map.emplace(std::string(name), false).first;
  return it->second;
}
}  // namespace

void Animator::SetTrigger(std::string_view name) {
  entryOf(triggers_, name) = true;
  Engine& e = engine();
  if (e.tracing()) e.trace("trigger " + gameObject().path() + " " + std::string(name));
}

void Animator::ResetTrigger(std::string_view name) {
  entryOf(triggers_, name) = false;
  Engine& e = engine();
  if (e.tracing()) e.trace("reset " + gameObject().path() + " " + std::string(name));
}

void Animator::SetBool(std::string_view name, bool value) {
  auto it = bools_.find(name);
  if (it == bools_.end()) {
    if (!value) return;  // unset booleans read false: no change
    it = bools_.emplace(std::string(name), false).first;
  }
  if (it->second == value) return;
  it->second = value;
  Engine& e = engine();
  if (e.tracing())
    e.trace("bool " + gameObject().path() + " " + std::string(name) + (value ? " true" : " false"));
}

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

bool Animator::isTriggerSet(std::string_view name) const {
  auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

bool Animator::consumeTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end() || !it->second) return false;
  it->second = false;
  return true;
}

std::optional<std::string> Animator::setController(std::shared_ptr<const AnimationController> controller) {
  // A null controller removes the player, while triggers and booleans stay. The player is also
  // kept when binding reports problems, so the caller decides what they mean.
  player_ = controller ? std::make_unique<AnimationPlayer>(std::move(controller)) : nullptr;
  std::string problems = player_ ? player_->bind(gameObject()) : "";
  if (problems.empty()) return std::nullopt;
  return problems;
}

void Animator::advance(float dt, bool calm) {
  if (player_) player_->advance(*this, dt, calm);
}

std::string Animator::stateName() const { return player_ ? player_->stateName() : ""; }

}  // namespace sw
