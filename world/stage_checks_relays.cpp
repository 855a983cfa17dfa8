// Stage data that the animation relays, breakables and timers rely on: their own trigger areas
// and animators, the objects they switch, the texts and the clips of the numbers they play.
#include <string>

#include "app/checker.h"
#include "engine/animator.h"
#include "engine/scene.h"
#include "world/Anim_End_Sc.h"
#include "world/Anim_Event_Sccc.h"
#include "world/Break_Obj_Sc.h"
#include "world/TIme_Atk_Sc.h"
#include "world/Timer_Event_Sc.h"
#include "world/world_checks.h"

namespace sw::world_checks {

namespace {

// A contact script hears nothing without a trigger area of its own.
void requireOwnArea(const Place& at, const GameObject& object, const std::string& why) {
  if (!object.tryComponent<TriggerArea>()) at.problem("no TriggerArea on the object; " + why);
}

// REF must be set, since WHY; null when it is not.
GameObject* requireSet(const Place& at, const ObjectRef& ref, const std::string& why) {
  if (!ref) at.problem("not set, but " + why);
  return ref.tryGet();
}

bool wholeNumber(const Place& at, const BoundCall& call, int& num) {
  if (!call.arg.is_number_integer()) {
    at.problem("takes a whole number, got " + call.arg.dump());
    return false;
  }
  num = call.arg.get<int>();
  return true;
}

// A bound call's problems are placed on the button or animator that makes it.
Place callPlace(const Stage& stage, const BoundCall& call) {
  return {stage.report, *call.source, call.component, call.field,
          call.call + " on " + call.target->path() + ": "};
}

void checkAnimEvent(const Stage& stage, const GameObject& object, const Anim_Event_Sccc& relay) {
  const Place at{stage.report, object, "Anim_Event_Sccc"};
  requireOwnArea(at, object, "no contact can start the animation");
  if (GameObject* target =
          requireSet(at.with("Event_Obj"), relay.Event_Obj, "every contact fires \"is_Move\" on it"))
    requireAnimator(at.with("Event_Obj"), *target, "every contact fires \"is_Move\" on it");
}

void checkBreakable(const Stage& stage, const GameObject& object, const Break_Obj_Sc& breakable) {
  const Place at{stage.report, object, "Break_Obj_Sc"};
  requireOwnArea(at, object, "no strike can reach it and breaking cannot switch it off");
  if (!object.tryComponent<Animator>()) at.problem("no Animator on the object for its breaking animation");
  if (breakable.this_Obj_Sound_Num != 0)
    requireClip(stage, at.with("this_Obj_Sound_Num"), "Sound_Manager", breakable.this_Obj_Sound_Num);
  if (!stage.scene.findWithTag("Player"))
    at.with("Player").problem("no active object tagged \"Player\" to play its sounds through");
}

void checkTimerEvent(const Stage& stage, const GameObject& object, const Timer_Event_Sc& timer) {
  const Place at{stage.report, object, "Timer_Event_Sc"};
  if (GameObject* display = requireSet(at.with("Timer_Ui"), timer.Timer_Ui, "the sequence shows it");
      display && !display->tryComponent<TIme_Atk_Sc>())
    at.with("Timer_Ui").problem(display->path() + " has no TIme_Atk_Sc to count down");
  requireSet(at.with("Camera_01"), timer.Camera_01, "the sequence switches it off");
  requireSet(at.with("Camera_02"), timer.Camera_02, "the sequence switches it on");
  if (GameObject* drop =
          requireSet(at.with("Drop_Obj"), timer.Drop_Obj, "the sequence fires \"is_Move\" on it"))
    requireAnimator(at.with("Drop_Obj"), *drop, "the sequence fires \"is_Move\" on it");
}

void checkCountdown(const Stage& stage, const GameObject& object, const TIme_Atk_Sc& countdown) {
  if (!countdown.Time_02)
    stage.report.problem(object, "TIme_Atk_Sc", "Time_02", "not set, but the countdown is written into it");
}

// The operations of Anim_End_Sc that buttons and animation events call.
void checkAnimEndCall(const Stage& stage, const BoundCall& call, const Anim_End_Sc& relay) {
  const Place at = callPlace(stage, call);
  if (call.call == "Anim_End_Sc.is_Obj_Event") {
    for (int i = 0; i < relay.Obj_List.Count(); ++i) requireTarget(at, relay.Obj_List, i);
    return;
  }
  if (call.call != "Anim_End_Sc.is_SoundPlay") return;
  if (!relay.Player) at.problem("Player is not set, so no sound can be played");
  int num = 0;
  if (wholeNumber(at, call, num)) requireClip(stage, at, "Sound_Manager2", num);
}

void checkBreakableCall(const Stage& stage, const BoundCall& call) {
  if (call.call != "Break_Obj_Sc.is_Sound_Play") return;
  const Place at = callPlace(stage, call);
  int num = 0;
  if (wholeNumber(at, call, num)) requireClip(stage, at, "Sound_Manager3", num);
}

void checkRelayStage(Engine& engine, const Scene& scene, CheckReport& report) {
  const Stage stage(engine, scene, report);
  for (GameObject* object : scene.objects()) {
    if (auto* relay = object->tryComponent<Anim_Event_Sccc>()) checkAnimEvent(stage, *object, *relay);
    if (auto* breakable = object->tryComponent<Break_Obj_Sc>()) checkBreakable(stage, *object, *breakable);
    if (auto* timer = object->tryComponent<Timer_Event_Sc>()) checkTimerEvent(stage, *object, *timer);
    if (auto* countdown = object->tryComponent<TIme_Atk_Sc>()) checkCountdown(stage, *object, *countdown);
  }
  for (const BoundCall& call : stage.calls) {
    if (!call.target) continue;  // the scene loader reports bindings without a target
    if (auto* relay = call.target->tryComponent<Anim_End_Sc>()) checkAnimEndCall(stage, call, *relay);
    if (call.target->tryComponent<Break_Obj_Sc>()) checkBreakableCall(stage, call);
  }
}

const bool registered = (registerStageCheck("world.relays", checkRelayStage), true);

}  // namespace

}  // namespace sw::world_checks
