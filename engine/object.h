#pragma once
// Scene objects: name, tag, active flags, parent and children, transform, components.
// Objects belong to their scene and are never destroyed while it runs.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/component.h"
#include "engine/error.h"
#include "engine/math.h"

namespace sw {

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name, std::string tag);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);                           // traced; creates scripts on first activation
  void initActive(bool value) { activeSelf_ = value; }  // loader only

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject& addChild(std::unique_ptr<GameObject> child);
  GameObject* findChild(const std::string& name) const;  // direct child by name
  bool isAncestorOf(const GameObject& other) const;
  std::string path() const;  // "A/B/C" from the scene root

  // Transform. Rotation is about z in degrees; scale applies to x and y.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 position() const;  // world
  void setPosition(Vec3 world);
  float localRotation() const { return rotationZ_; }
  void setLocalRotation(float degrees) { rotationZ_ = degrees; }
  float rotation() const;  // world, about z
  Vec2 localScale() const { return scale_; }
  void setLocalScale(Vec2 s) { scale_ = s; }
  Vec2 lossyScale() const;
  // World point of a local point of this object.
  Vec3 transformPoint(Vec3 local) const;

  // Components.
  template <class T>
  T& addComponent(std::unique_ptr<T> component, const std::string* typeName) {
    T& ref = *component;
    attach(std::move(component), typeName);
    return ref;
  }
  Component& attach(std::unique_ptr<Component> component, const std::string* typeName);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* tryComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // Checked lookup: a missing component is an engine error.
  template <class T>
  T& component() const {
    if (auto* t = tryComponent<T>()) return *t;
    raise(path() + " has no " + prettyType(typeid(T)));
  }
  // Depth first over this object and its children (inactive ones included).
  template <class T>
  T* tryComponentInChildren() const {
    if (auto* t = tryComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->tryComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  T& componentInChildren() const {
    if (auto* t = tryComponentInChildren<T>()) return *t;
    raise(path() + " and its children have no " + prettyType(typeid(T)));
  }

  // Index in depth-first scene order, set when the scene is built; orders taps and contacts.
  int order = 0;

  // The registered name of a component type ("TriggerArea", "Player_Sc").
  static std::string prettyType(const std::type_info& type);

 private:
  void activationChanged(bool nowActive);

  Scene* scene_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_;
  float rotationZ_ = 0;
  Vec2 scale_{1, 1};
};

}  // namespace sw
