/*
 * Keeps an object's active flag, transform, children and components, and works out what depends on
 * its ancestors. A parent owns its children while a child holds a plain pointer back, so paths,
 * world transforms and the active state are found by walking up that chain on each call, with
 * nothing cached. Changes that affect the hierarchy are passed to the scene, which is told only of
 * the object whose own flag changed.
 */
#include "engine/object.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/reflection.h"
#include "engine/scene.h"

namespace sw {

void raise(const std::string& cause) { throw EngineError(cause); }

GameObject::GameObject(Scene& scene, std::string name, std::string tag)
    : scene_(&scene), name_(std::move(name)), tag_(std::move(tag)) {}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool value) {
  if (value == activeSelf_) return;
  bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = value;
  Engine& engine = scene_->engine();
  if (engine.tracing()) engine.trace("active " + path() + (value ? " true" : " false"));
  // Under an inactive parent only the flag changes: the object was inactive in the hierarchy
  // before and stays so, and the scene hears nothing.
  if (parentActive) activationChanged(value);
}

void GameObject::activationChanged(bool nowActive) {
  if (nowActive)
    scene_->activated(*this);
  else
    scene_->deactivated(*this);
}

GameObject& GameObject::addChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

GameObject* GameObject::findChild(const std::string& name) const {
  for (auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

bool GameObject::isAncestorOf(const GameObject& other) const {
  for (const GameObject* o = other.parent_; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

std::string GameObject::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

Vec2 GameObject::lossyScale() const {
  Vec2 s = scale_;
  for (const GameObject* o = parent_; o; o = o->parent_) {
    s.x *= o->scale_.x;
    s.y *= o->scale_.y;
  }
  return s;
}

float GameObject::rotation() const {
  float r = rotationZ_;
  // Degrees are summed without wrapping: 350 under a parent at 20 gives 370.
  for (const GameObject* o = parent_; o; o = o->parent_) r += o->rotationZ_;
  return r;
}

// Scales, turns, then shifts, and hands the result to the parent as a point local to it. With
// scale 2, a turn of 90 and position (10, 0), local (2, 0) becomes (4, 0), then (0, 4), then (10,
// 4).
Vec3 GameObject::transformPoint(Vec3 local) const {
  const float x = local.x * scale_.x, y = local.y * scale_.y;
  Vec3 p{localPosition_.x + x, localPosition_.y + y, localPosition_.z + local.z};
  if (rotationZ_ != 0) {  // most objects are not turned: spare them the trigonometry
    const float radians = rotationZ_ * 3.14159265358979f / 180.f;
    const float c = std::cos(radians), s = std::sin(radians);
    p.x = localPosition_.x + c * x - s * y;
    p.y = localPosition_.y + s * x + c * y;
  }
  return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 GameObject::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void GameObject::setPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  // Invert the parent's transform: translate, rotate back, unscale.
  Vec3 origin = parent_->position();
  // The negated angle undoes the parent's turn. For a root parent at (10, 0) with a turn of 90 and
  // scale 2, world (10, 4) is offset (0, 4), turned back to (4, 0), then unscaled to (2, 0).
  const float radians = -parent_->rotation() * 3.14159265358979f / 180.f;
  const float c = std::cos(radians), s = std::sin(radians);
  const float dx = world.x - origin.x, dy = world.y - origin.y;
  Vec2 scale = parent_->lossyScale();
  // A scale of zero divides by 1 instead, which keeps the result finite.
  localPosition_ = {(c * dx - s * dy) / (scale.x == 0 ? 1 : scale.x),
                    (s * dx + c * dy) / (scale.y == 0 ? 1 : scale.y), world.z - origin.z};
}

Component& GameObject::attach(std::unique_ptr<Component> component, const std::string* typeName) {
  // The owner must be set before attached() runs, since scene() and engine() go through it.
  component->owner_ = this;
  component->typeName_ = typeName;
  components_.push_back(std::move(component));
  components_.back()->attached();
  return *components_.back();
}

std::string GameObject::prettyType(const std::type_info& type) {
  return componentTypeName(std::type_index(type));
}

Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::setEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  Engine& e = engine();
  if (e.tracing()) e.trace("enabled " + owner_->path() + " " + typeName() + (value ? " true" : " false"));
}

}  // namespace sw
