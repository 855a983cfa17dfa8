#pragma once
// Reflection tables: every component type registers its public fields and operations by name,
// so that scene files, buttons, animation events, delayed calls and the command runner can
// reach them. A registration is a few declarative lines beside the class:
//
//   const sw::Registration reg = sw::ComponentClass<Door_Sc>("Door_Sc")
//       .field("is_Open", &Door_Sc::is_Open)
//       .op("is_Toggle", &Door_Sc::is_Toggle);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/codecs.h"
#include "engine/component.h"

namespace sw {

class CheckContext;
class GameObject;
class Script;
using Json = nlohmann::json;

struct FieldInfo {
  std::string name;
  std::string typeName;
  std::function<void(Component&, const Json&, ValueContext&)> read;  // throws FieldError
  std::function<std::string(const Component&)> write;                // trace format
  std::function<void(Component&)> stamp;                             // labels references
  // Sound-clip fields (a clip or a list of clips) name their clips, each with its place in the
  // field ("AudioList[2]"), so stage checks can test every recipe a scene plays.
  std::function<void(const Component&, std::vector<std::pair<std::string, std::string>>&)> clips;
};

struct OpInfo {
  std::string name;
  std::string argType;  // empty: no argument
  std::function<void(Component&, const Json&, ValueContext&)> call;
};

// A stage check of one class, run on every object that carries it, under a named rule
// (engine/checks.h).
struct ClassCheckInfo {
  std::string rule;
  std::function<void(CheckContext&, const GameObject&, const Component&)> run;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  bool isScript = false;
  bool handlesTap = false;  // a script class with its own tap callback
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  std::vector<ClassCheckInfo> checks;

  const FieldInfo* field(const std::string& fieldName) const;
  const OpInfo* op(const std::string& opName) const;
  std::unique_ptr<Component> instantiate() const;  // creates and stamps field labels
};

class TypeRegistry {
 public:
  static TypeRegistry& instance();
  void add(ComponentType type);
  const ComponentType* find(const std::string& name) const;
  const ComponentType* find(std::type_index type) const;
  std::vector<const ComponentType*> all() const;

 private:
  std::map<std::string, ComponentType> byName_;
  std::map<std::type_index, std::string> byType_;
};

// The registered name of a component type, for messages.
std::string componentTypeName(std::type_index type);

struct Registration {
  explicit Registration(ComponentType type) { TypeRegistry::instance().add(std::move(type)); }
};

template <class C>
class ComponentClass {
 public:
  explicit ComponentClass(std::string name) {
    type_.name = std::move(name);
    type_.type = typeid(C);
    type_.isScript = std::is_base_of_v<Script, C>;
    if constexpr (std::is_base_of_v<Script, C>)
      type_.handlesTap = !std::is_same_v<decltype(&C::onTap), void (Script::*)()>;
    type_.create = [] { return std::make_unique<C>(); };
  }

  template <class T, class Base>
  requires std::is_base_of_v<Base, C> ComponentClass& field(std::string name, T Base::*member) {
    FieldInfo info;
    info.name = name;
    info.typeName = Codec<T>::name();
    info.read = [member](Component& c, const Json& j, ValueContext& ctx) {
      static_cast<C&>(c).*member = Codec<T>::read(j, ctx);
    };
    info.write = [member](const Component& c) { return Codec<T>::write(static_cast<const C&>(c).*member); };
    const char* label = labels().emplace_back(std::make_unique<std::string>(name))->c_str();
    info.stamp = [member, label](Component& c) { stampLabel(static_cast<C&>(c).*member, label); };
    if constexpr (std::is_same_v<T, SoundClip>) {
      info.clips = [member, name](const Component& c,
                                  std::vector<std::pair<std::string, std::string>>& found) {
        found.emplace_back(name, (static_cast<const C&>(c).*member).name);
      };
    } else if constexpr (std::is_same_v<T, List<SoundClip>>) {
      info.clips = [member, name](const Component& c,
                                  std::vector<std::pair<std::string, std::string>>& found) {
        const auto& list = static_cast<const C&>(c).*member;
        for (int i = 0; i < list.Count(); ++i)
          found.emplace_back(name + "[" + std::to_string(i) + "]", list[i].name);
      };
    }
    type_.fields.push_back(std::move(info));
    return *this;
  }

  // A field behind a getter and a setter (built-in components whose changes are traced).
  template <class T, class G>
  ComponentClass& property(std::string name, G getter, void (C::*setter)(const T&)) {
    return addProperty<T>(std::move(name), getter, setter);
  }
  template <class T, class G>
  ComponentClass& property(std::string name, G getter, void (C::*setter)(T)) {
    return addProperty<T>(std::move(name), getter, setter);
  }

  // Operations may be inherited from a base class that is no component of its own.
  template <class Base>
  requires std::is_base_of_v<Base, C> ComponentClass& op(std::string name, void (Base::*fn)()) {
    type_.ops.push_back({std::move(name), "",
                         [fn](Component& c, const Json&, ValueContext&) { (static_cast<C&>(c).*fn)(); }});
    return *this;
  }
  template <class A, class Base>
  requires std::is_base_of_v<Base, C> ComponentClass& op(std::string name, void (Base::*fn)(A)) {
    // A view argument is read as a string, which outlives the call.
    using Arg = std::conditional_t<std::is_same_v<std::remove_cvref_t<A>, std::string_view>, std::string,
                                   std::remove_cvref_t<A>>;
    type_.ops.push_back(
        {std::move(name), Codec<Arg>::name(), [fn](Component& c, const Json& j, ValueContext& ctx) {
           (static_cast<C&>(c).*fn)(Codec<Arg>::readArgument(j, ctx));
         }});
    return *this;
  }

  // A stage check of this class under RULE: what the class needs of the stage data.
  template <class Check>
  ComponentClass& check(std::string rule, Check fn) {
    type_.checks.push_back(
        {std::move(rule), [fn](CheckContext& context, const GameObject& object, const Component& c) {
           fn(context, object, static_cast<const C&>(c));
         }});
    return *this;
  }

  operator Registration() { return Registration(take()); }  // NOLINT
  ComponentType take() { return std::move(type_); }

 private:
  template <class T, class G, class S>
  ComponentClass& addProperty(std::string name, G getter, S setter) {
    FieldInfo info;
    info.name = std::move(name);
    info.typeName = Codec<T>::name();
    info.read = [setter](Component& c, const Json& j, ValueContext& ctx) {
      (static_cast<C&>(c).*setter)(Codec<T>::read(j, ctx));
    };
    info.write = [getter](const Component& c) {
      return Codec<T>::write((static_cast<const C&>(c).*getter)());
    };
    info.stamp = [](Component&) {};
    type_.fields.push_back(std::move(info));
    return *this;
  }
  // Field labels live as long as the program: errors name the field.
  static std::vector<std::unique_ptr<std::string>>& labels() {
    static std::vector<std::unique_ptr<std::string>> all;
    return all;
  }
  ComponentType type_;
};

}  // namespace sw
