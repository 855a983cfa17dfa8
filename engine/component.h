#pragma once
// Base of everything attached to a scene object: built-in components and game scripts.
#include <string>

namespace sw {

class GameObject;
class Engine;
class Scene;
class Script;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  bool attachedToObject() const { return owner_ != nullptr; }  // false only for a bare test instance
  Scene& scene() const;
  Engine& engine() const;

  // The registered type name ("TriggerArea", "Player_Sc"); set when attached.
  const std::string& typeName() const { return *typeName_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool value);  // traced as `enabled PATH TYPE value` when it changes
  // Loader-only: sets the flag without tracing.
  void initEnabled(bool value) { enabled_ = value; }

  // Called once when attached to its object, before any field is set.
  virtual void attached() {}
  // The script this component is, if it is one (cheaper than a cast on the hot paths).
  virtual Script* asScript() { return nullptr; }

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  const std::string* typeName_ = nullptr;
  bool enabled_ = true;
};

}  // namespace sw
