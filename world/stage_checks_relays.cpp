// Stage data that the animation relays, breakables and timers rely on: their own trigger areas
// and animators, the objects they switch, the texts and the clips of the numbers they play.
#include <string>

#include "engine/animator.h"
#include "engine/checks.h"
#include "world/Anim_End_Sc.h"
#include "world/Anim_Event_Sccc.h"
#include "world/Break_Obj_Sc.h"
#include "world/TIme_Atk_Sc.h"
#include "world/Timer_Event_Sc.h"
#include "world/world_checks.h"

namespace sw::world_checks {

namespace {

// A contact script hears nothing without a trigger area of its own.
void requireOwnArea(const CheckContext& c, const Place& at, const GameObject& object,
                    const std::string& why) {
  if (!object.tryComponent<TriggerArea>()) c.problem(at, "no TriggerArea on the object; " + why);
}

// The operations of Anim_End_Sc that buttons and animation events call.
void checkAnimEndCall(const CheckContext& c, const BoundCall& call, const Anim_End_Sc& relay) {
  const Place at = call.place();
  if (call.call == "Anim_End_Sc.is_Obj_Event") {
    // The call's argument is not looked at: whatever it is, each element of Obj_List has to be a
    // usable target. An empty list passes.
    for (int i = 0; i < relay.Obj_List.Count(); ++i) c.requireTarget(at, relay.Obj_List, i);
    return;
  }
  if (call.call != "Anim_End_Sc.is_SoundPlay") return;
  // The check goes on after this problem, so a wrong clip number is reported in the same run.
  if (!relay.Player) c.problem(at, "Player is not set, so no sound can be played");
  if (auto num = c.wholeNumber(at, call.arg)) requireClip(c, at, "Sound_Manager2", *num);
}

void checkBreakableCall(const CheckContext& c, const BoundCall& call) {
  if (call.call != "Break_Obj_Sc.is_Sound_Play") return;
  const Place at = call.place();
  // Numbers in calls are looked up in Sound_Manager3, while checkBreakable looks up the object's
  // own this_Obj_Sound_Num in Sound_Manager, so the two are not interchangeable.
  if (auto num = c.wholeNumber(at, call.arg)) requireClip(c, at, "Sound_Manager3", *num);
}

void checkRelayCalls(CheckContext& c) {
  for (const BoundCall& call : c.boundCalls()) {
    if (!call.target) continue;  // the scene loader reports bindings without a target
    // Both scripts are tried because an object may carry both. The functions called here compare
    // the full name with its script prefix, so a call to one script is not judged as a call to the
    // other.
    if (auto* relay = call.target->tryComponent<Anim_End_Sc>()) checkAnimEndCall(c, call, *relay);
    if (call.target->tryComponent<Break_Obj_Sc>()) checkBreakableCall(c, call);
  }
}

// Adds the check of bound calls under kRelayRule, the same rule that the timer scripts name when
// they register their own checks.
const bool registered = (registerStageRule(kRelayRule, checkRelayCalls), true);

}  // namespace

void checkAnimEvent(CheckContext& c, const GameObject& object, const Anim_Event_Sccc& relay) {
  const Place at{object, "Anim_Event_Sccc"};
  requireOwnArea(c, at, object, "no contact can start the animation");
  const std::string why = "every contact fires \"is_Move\" on it";
  // The reason serves two messages: after "but" when the reference is unset, and by itself when
  // the target has no Animator.
  if (GameObject* target = c.requireSet(at.with("Event_Obj"), relay.Event_Obj, "but " + why))
    requireAnimator(c, at.with("Event_Obj"), *target, why);
}

void checkBreakable(CheckContext& c, const GameObject& object, const Break_Obj_Sc& breakable) {
  const Place at{object, "Break_Obj_Sc"};
  requireOwnArea(c, at, object, "no strike can reach it and breaking cannot switch it off");
  if (!object.tryComponent<Animator>()) c.problem(at, "no Animator on the object for its breaking animation");
  // A number of 0 means the object has no sound of its own, so no clip is required.
  if (breakable.this_Obj_Sound_Num != 0)
    requireClip(c, at.with("this_Obj_Sound_Num"), "Sound_Manager", breakable.this_Obj_Sound_Num);
  // The character is searched for by tag in the scene, so this does not depend on a reference set
  // in the object's data.
  if (!c.scene().findWithTag("Player"))
    c.problem(at.with("Player"), "no active object tagged \"Player\" to play its sounds through");
}

void checkTimerEvent(CheckContext& c, const GameObject& object, const Timer_Event_Sc& timer) {
  const Place at{object, "Timer_Event_Sc"};
  // A display that is set must also carry the countdown script. The references below are checked
  // even if this one fails, so one run can report problems with all four.
  if (GameObject* display = c.requireSet(at.with("Timer_Ui"), timer.Timer_Ui, "but the sequence shows it"))
    c.requireComponent<TIme_Atk_Sc>(at.with("Timer_Ui"), *display, "TIme_Atk_Sc to count down");
  c.requireSet(at.with("Camera_01"), timer.Camera_01, "but the sequence switches it off");
  c.requireSet(at.with("Camera_02"), timer.Camera_02, "but the sequence switches it on");
  const std::string why = "the sequence fires \"is_Move\" on it";
  if (GameObject* drop = c.requireSet(at.with("Drop_Obj"), timer.Drop_Obj, "but " + why))
    requireAnimator(c, at.with("Drop_Obj"), *drop, why);
}

void checkCountdown(CheckContext& c, const GameObject& object, const TIme_Atk_Sc& countdown) {
  // Only Time_02 is required; Time_01 may stay unset because the countdown step does not touch it.
  c.requireSet({object, "TIme_Atk_Sc", "Time_02"}, countdown.Time_02, "but the countdown is written into it");
}

}  // namespace sw::world_checks
