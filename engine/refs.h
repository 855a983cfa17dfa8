#pragma once
// Checked, non-owning references held by scripts. Using an empty reference is an engine error.
#include <string>

#include "engine/error.h"
#include "engine/object.h"

namespace sw {

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* object) : object_(object) {}   // NOLINT: implicit by design
  ObjectRef(GameObject& object) : object_(&object) {}  // NOLINT
  ObjectRef(const ObjectRef&) = default;
  // Assignment keeps this field's label.
  ObjectRef& operator=(const ObjectRef& o) {
    object_ = o.object_;
    return *this;
  }

  GameObject* operator->() const { return &get(); }
  GameObject& operator*() const { return get(); }
  GameObject& get() const {
    if (!object_) raise(std::string("empty reference") + (label ? std::string(" ") + label : ""));
    return *object_;
  }
  GameObject* tryGet() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const ObjectRef& o) const { return object_ == o.object_; }

  const char* label = nullptr;  // the field name, for errors

 private:
  GameObject* object_ = nullptr;
};

// A reference to a component of type T (a script or a built-in) on some object.
template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* component) : component_(component) {}   // NOLINT
  ComponentRef(T& component) : component_(&component) {}  // NOLINT
  ComponentRef(const ComponentRef&) = default;
  ComponentRef& operator=(const ComponentRef& o) {
    component_ = o.component_;
    return *this;
  }

  T* operator->() const { return &get(); }
  T& operator*() const { return get(); }
  T& get() const {
    if (!component_) raise(std::string("empty reference") + (label ? std::string(" ") + label : ""));
    return *component_;
  }
  T* tryGet() const { return component_; }
  explicit operator bool() const { return component_ != nullptr; }
  GameObject* object() const { return component_ ? &component_->gameObject() : nullptr; }

  const char* label = nullptr;

 private:
  T* component_ = nullptr;
};

}  // namespace sw
