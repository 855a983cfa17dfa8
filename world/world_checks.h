#pragma once
// Shared pieces of the world scripts' stage checks: where a problem is reported, the calls that
// buttons and animation events make, and the common requirements (targets, controllers, clips).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/checker.h"
#include "engine/refs.h"

namespace sw::world_checks {

// Where a problem is reported: an object, a component and a field; PREFIX leads every message
// (a bound call names itself there).
struct Place {
  Place(CheckReport& report, const GameObject& object, std::string component, std::string field = "",
        std::string prefix = "")
      : report(report),
        object(object),
        component(std::move(component)),
        field(std::move(field)),
        prefix(std::move(prefix)) {}

  CheckReport& report;
  const GameObject& object;
  std::string component;
  std::string field;
  std::string prefix;

  Place with(std::string otherField) const {
    return {report, object, component, std::move(otherField), prefix};
  }
  void problem(const std::string& message) const {
    report.problem(object, component, field, prefix + message);
  }
};

// A call bound to a button or to an animation event.
struct BoundCall {
  GameObject* target = nullptr;  // the object whose script receives the call
  std::string call;              // "Script.op"
  nlohmann::json arg;
  const GameObject* source = nullptr;  // the button's or the animator's object
  std::string component;               // "Button" or "Animator"
  std::string field;                   // "onClick", "event state Open, 0.5 s", ...
};

class Stage {
 public:
  Stage(Engine& engine, const Scene& scene, CheckReport& report);

  Engine& engine;
  const Scene& scene;
  CheckReport& report;
  std::vector<BoundCall> calls;

  bool hasAreaTagged(const std::string& tag) const;
  bool bound(const GameObject& target, const std::string& call) const;
};

// Element INDEX of LIST, reported when it is outside the list or empty; null then.
GameObject* requireTarget(const Place& at, const List<ObjectRef>& list, int index);
void requireAnimator(const Place& at, const GameObject& target, const std::string& why);
// Sound NUM must have a clip in the manager tagged TAG.
void requireClip(const Stage& stage, const Place& at, const std::string& tag, int num);

void checkBoundCalls(const Stage& stage);

// Every world check on one loaded scene (registered for `stairwell check`).
void checkWorldStage(Engine& engine, const Scene& scene, CheckReport& report);

}  // namespace sw::world_checks
