#pragma once
// Stage checks (`stairwell check`): what the scripts need of the stage data, found on every
// loaded scene before a player walks into it. Two kinds of check exist, both grouped under named
// rules that run in the order of their names:
// - a class check, declared with the class's reflection table, runs on every object that carries
//   the class:  ComponentClass<Door_Sc>("Door_Sc").check("world", checkDoor)
// - a stage rule looks at the scene as a whole:  registerStageRule("world", checkDoorKeys)
// A rule runs its class checks object by object first, then its stage rule.
// CheckContext is the toolkit of both: the place of a problem, the common requirements, and the
// calls that buttons and animation events make.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/problem.h"
#include "engine/object.h"
#include "engine/refs.h"
#include "engine/scene.h"

namespace sw {

class Engine;

// Where a problem is: an object, and a component and a field when they matter. PREFIX leads
// every message (a bound call names itself there).
struct Place {
  Place(const GameObject& object, std::string component = "", std::string field = "", std::string prefix = "")
      : object(&object),
        component(std::move(component)),
        field(std::move(field)),
        prefix(std::move(prefix)) {}

  const GameObject* object;
  std::string component;
  std::string field;
  std::string prefix;

  Place with(std::string otherField) const { return {*object, component, std::move(otherField), prefix}; }
  // "object A/B, component C, field F": the one way problems name their place.
  std::string text() const;
};

// A call that the scene makes: bound to a button, or an event of an animation state.
struct BoundCall {
  GameObject* target = nullptr;  // the object whose script receives it (null: unset binding)
  std::string call;              // "Script.op"
  nlohmann::json arg;
  const GameObject* source = nullptr;  // the button's or the animator's object
  std::string component;               // "Button" or "Animator"
  std::string field;                   // "onClick", "event state Open, 0.5 s", ...

  // The button or animator that makes the call, its problems led by "CALL on TARGET: ".
  Place place() const;
  // The same place without the lead.
  Place origin() const { return {*source, component, field}; }
};

// The problems of one scene, each with its place.
class CheckReport {
 public:
  explicit CheckReport(std::string scene = "") : scene_(std::move(scene)) {}
  void problem(const Place& at, const std::string& what);
  void problem(const std::string& where, const std::string& what);
  const std::vector<Problem>& problems() const { return problems_; }
  // "SCENE: PLACE: WHAT" a line.
  std::vector<std::string> lines() const;

 private:
  std::string scene_;
  std::vector<Problem> problems_;
};

// How a clip-number problem reads: "(N clips)", or ", which holds N" and, for the sound
// managers that the character's hub finds, problems of the manager placed on the manager.
enum class ClipWording { Counted, Holds, Manager };

// The numbered clips of the object tagged TAG, as a script finds them.
struct ClipList {
  std::string tag;
  GameObject* manager = nullptr;  // null: no active object tagged TAG
  std::string holderName;         // the script that holds the clips
  bool holds = false;             // the manager carries that script
  int count = 0;
};

class CheckContext {
 public:
  CheckContext(Engine& engine, const Scene& scene, CheckReport& report);

  Engine& engine() const { return engine_; }
  const Scene& scene() const { return scene_; }
  CheckReport& report() const { return report_; }

  void problem(const Place& at, const std::string& what) const { report_.problem(at, what); }

  // Calls f(object, component) for every object of the scene that carries a T.
  template <class T, class F>
  void forEach(F&& f) const;
  template <class T>
  T* first() const;
  bool hasAreaTagged(const std::string& tag) const;
  bool hasObjectTagged(const std::string& tag) const;
  // The script T on the first active object tagged TAG, or null.
  template <class T>
  T* tagged(const std::string& tag) const;

  // REF must be set; the problem reads "not set", "not set: WHY" or, for a WHY that starts with
  // "but", "not set, but WHY". Returns the object when it is set.
  GameObject* requireSet(const Place& at, const ObjectRef& ref, const std::string& why = "") const;
  template <class T>
  T* requireSet(const Place& at, const ComponentRef<T>& ref, const std::string& why = "") const {
    if (!ref) notSet(at, why);
    return ref.tryGet();
  }
  void notSet(const Place& at, const std::string& why) const;
  // TARGET must carry a T; the problem reads "PATH has no WHAT" (WHAT: the type's name).
  template <class T>
  T* requireComponent(const Place& at, const GameObject& target, const std::string& what = "") const;
  // REF must be set and its object carry a T.
  template <class T>
  T* requireComponent(const Place& at, const ObjectRef& ref, const std::string& what = "",
                      const std::string& whyUnset = "") const;
  // Element INDEX of LIST, reported when it is outside the list or empty; null then.
  GameObject* requireTarget(const Place& at, const List<ObjectRef>& list, int index) const;
  // The argument of a bound call as a whole number ("takes a whole number, got ARG" otherwise).
  std::optional<int> wholeNumber(const Place& at, const nlohmann::json& arg) const;

  // Clip NUM of the clips that the object tagged TAG holds in the script Holder (which has
  // clipCount()), reported at AT.
  template <class Holder>
  ClipList clips(const std::string& tag) const;
  void requireClip(const Place& at, const ClipList& clips, int num, ClipWording wording) const;

  // Every call that buttons and animation events of the scene make, in scene order.
  const std::vector<BoundCall>& boundCalls() const;
  bool bound(const GameObject& target, const std::string& call) const;

 private:
  std::string typeName(std::type_index type) const;

  Engine& engine_;
  const Scene& scene_;
  CheckReport& report_;
  mutable std::optional<std::vector<BoundCall>> calls_;
};

// ---- The registry ----

using StageRule = std::function<void(CheckContext&)>;

void registerStageRule(const std::string& rule, StageRule check);
// The names of every rule, in the order they run.
std::vector<std::string> stageRuleNames();

// Runs the rules named in ONLY (every rule when ONLY is empty) on the context's scene: the
// built-in components' assets first (rule "assets"), then the named rules in name order.
void runStageChecks(CheckContext& context, const std::set<std::string>& only = {});

// ---- Templates ----

template <class T, class F>
void CheckContext::forEach(F&& f) const {
  for (GameObject* object : scene_.objects())
    if (T* component = object->template tryComponent<T>()) f(*object, *component);
}

template <class T>
T* CheckContext::first() const {
  for (GameObject* object : scene_.objects())
    if (T* component = object->template tryComponent<T>()) return component;
  return nullptr;
}

template <class T>
T* CheckContext::tagged(const std::string& tag) const {
  GameObject* object = scene_.findWithTag(tag);
  return object ? object->template tryComponent<T>() : nullptr;
}

template <class T>
T* CheckContext::requireComponent(const Place& at, const GameObject& target, const std::string& what) const {
  T* found = target.template tryComponent<T>();
  if (!found) problem(at, target.path() + " has no " + (what.empty() ? typeName(typeid(T)) : what));
  return found;
}

template <class T>
T* CheckContext::requireComponent(const Place& at, const ObjectRef& ref, const std::string& what,
                                  const std::string& whyUnset) const {
  GameObject* target = requireSet(at, ref, whyUnset);
  return target ? requireComponent<T>(at, *target, what) : nullptr;
}

template <class Holder>
ClipList CheckContext::clips(const std::string& tag) const {
  ClipList list{tag, scene_.findWithTag(tag), typeName(typeid(Holder))};
  const Holder* holder = list.manager ? list.manager->template tryComponent<Holder>() : nullptr;
  list.holds = holder != nullptr;
  list.count = holder ? holder->clipCount() : 0;
  return list;
}

}  // namespace sw
