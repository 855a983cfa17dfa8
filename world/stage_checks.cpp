// Stage data that the event objects and the tappable objects rely on: the targets, animation
// controllers, text meshes and sound clips that their taps and bound operations reach. Each
// problem found here would otherwise be an engine error in the middle of a tap.
#include <string>

#include "engine/animator.h"
#include "engine/checks.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"
#include "world/Event_Sc.h"
#include "world/Link_Obj_Sc.h"
#include "world/Obj_Claer_Sc.h"
#include "world/Obj_Click_Sc.h"
#include "world/Obj_Click_Sc1.h"
#include "world/world_checks.h"

namespace sw::world_checks {

namespace {

// ---- Event objects ----

// The show step of tap kinds -2 and 0: the selected target and the picture.
void checkShowStep(const CheckContext& c, const Place& at, const Event_Sc& event) {
  // An empty list is accepted here; once it has entries, Evnt_Obj_List_num must select one of
  // them, so 3 is out of range in a list of three.
  if (!event.Evnt_Obj_List.empty())
    c.requireTarget(at.with("Evnt_Obj_List_num"), event.Evnt_Obj_List, event.Evnt_Obj_List_num);
  // Without a picture nothing has to be shown, so image_PopUp may stay unset.
  if (event.Event_PopUp_Image.empty()) return;
  if (GameObject* image =
          c.requireSet(at.with("image_PopUp"), event.image_PopUp, "but Event_PopUp_Image is shown in it"))
    c.requireComponent<Image>(at.with("image_PopUp"), *image, "Image for Event_PopUp_Image");
}

// Tap kind 0 fires its trigger on every target once the selected one has a controller.
void checkShowAnimation(const CheckContext& c, const Place& at, const Event_Sc& event) {
  // With no trigger text there is no animation to check.
  if (event.Event_Anim_Text.empty()) return;
  GameObject* selected =
      c.requireTarget(at.with("Evnt_Obj_List_num"), event.Evnt_Obj_List, event.Evnt_Obj_List_num);
  // The selected target decides for the whole list. Without an Animator on it the check ends and
  // reports nothing about animation; with one, the other targets need an Animator too. In a list
  // of three with element 1 selected, its Animator makes elements 0 and 2 need theirs.
  if (!selected || !selected->tryComponent<Animator>()) return;
  for (int i = 0; i < event.Evnt_Obj_List.Count(); ++i)
    if (GameObject* target = c.requireTarget(at.with("Evnt_Obj_List"), event.Evnt_Obj_List, i))
      requireAnimator(c, at.with("Evnt_Obj_List"), *target,
                      "\"" + event.Event_Anim_Text + "\" is fired on every target");
}

// A sound number of 0 means no sound and is skipped. The two numbers are looked up in different
// managers, and secondToo is false for the tap kinds whose second number is not checked.
void checkTapSounds(const CheckContext& c, const Place& at, const Event_Sc& event, bool secondToo) {
  if (event.play_Sound_num != 0)
    requireClip(c, at.with("play_Sound_num"), "Sound_Manager", event.play_Sound_num);
  if (secondToo && event.play_Sound_num2 != 0)
    requireClip(c, at.with("play_Sound_num2"), "Sound_Manager2", event.play_Sound_num2);
}

// Selects the checks by the object's tap kind; a number without a case here passes with nothing
// checked.
void checkEventTap(const CheckContext& c, const Place& at, const Event_Sc& event) {
  switch (event.Obj_Num) {
    case kTapDoor:
      // Both door clips are required, whatever state the door is in when the check runs.
      requireClip(c, at.with("Obj_Num"), "Sound_Manager2", kDoorLockedSound);
      requireClip(c, at.with("Obj_Num"), "Sound_Manager2", kDoorOpenSound);
      checkShowStep(c, at, event);
      checkTapSounds(c, at, event, true);
      return;
    case kTapShow:
      checkShowStep(c, at, event);
      checkShowAnimation(c, at, event);
      checkTapSounds(c, at, event, true);
      return;
    case kTapAnimate:
      // Unlike checkShowStep, this case does not skip an empty list: the tap needs a target to
      // fire its trigger on.
      if (GameObject* target =
              c.requireTarget(at.with("Evnt_Obj_List_num"), event.Evnt_Obj_List, event.Evnt_Obj_List_num))
        requireAnimator(c, at.with("Evnt_Obj_List"), *target,
                        "tap kind 1 fires \"" + event.Event_Anim_Text + "\" on it");
      checkTapSounds(c, at, event, false);
      return;
    case kTapMessage:
    case kTapMessageToo:
      checkTapSounds(c, at, event, false);
      return;
    default:
      return;
  }
}

// The character and the second sound manager are looked up when every event object is created.
void checkEventLookups(const CheckContext& c, const Place& at) {
  // A missing object and a missing script are separate problems. The else branch keeps a missing
  // object from being reported a second time for its script.
  GameObject* player = c.scene().findWithTag("Player");
  if (!player)
    c.problem(at.with("Player"), "no active object is tagged Player for the event object to find");
  else if (!player->tryComponent<Player_Sc>())
    c.problem(at.with("playerSc"), "the object tagged Player (" + player->path() + ") has no Player_Sc");
  GameObject* manager = c.scene().findWithTag("Sound_Manager2");
  if (!manager)
    c.problem(at.with("sound_Manager2"),
              "no active object is tagged Sound_Manager2 for the event object to find");
  else if (!manager->tryComponent<Sound_Play_Sc>())
    c.problem(at.with("sound_Manager2"),
              "the Sound_Manager2 object (" + manager->path() + ") has no Sound_Play_Sc");
}

// ---- Tappable and linked objects ----

void checkLockData(const CheckContext& c, const Place& at, const Obj_Click_Sc& surface) {
  // A lock object that cannot be reached is skipped after its problem is noted, so the remaining
  // locks are still checked in the same run. An empty is_Ok_List is reported at the lock object
  // and not at the surface, because that is where the list has to be filled.
  for (int k = 0; k < kLockCount; ++k) {
    GameObject* lock = c.requireTarget(at.with("Obj_List"), surface.Obj_List, k);
    if (!lock) continue;
    auto* event = lock->tryComponent<Event_Sc>();
    if (!event)
      c.problem(at.with("Obj_List"), lock->path() + " has no Event_Sc to read its lock from");
    else if (event->is_Ok_List.empty())
      c.problem({*lock, "Event_Sc", "is_Ok_List"}, "empty; the three-lock check reads its first element");
  }
  for (int k = 0; k < kLockCount; ++k) c.requireTarget(at.with("Sub_Obj_List"), surface.Sub_Obj_List, k);
  // The loop above notes a bad element but does not stop, so the count and the reference are
  // tested again before element 1 is used. With only one element in the list, both component
  // checks below are skipped.
  if (surface.Sub_Obj_List.Count() > 1 && surface.Sub_Obj_List.items()[1] &&
      !surface.Sub_Obj_List.items()[1]->tryComponent<TriggerArea>())
    c.problem(at.with("Sub_Obj_List"), "element 1 has no trigger area for the three-lock check to disable");
  if (surface.Sub_Obj_List.Count() > 2)
    if (GameObject* barrier = surface.Sub_Obj_List.items()[2].tryGet())
      requireAnimator(c, at.with("Sub_Obj_List"), *barrier,
                      "the three-lock check fires \"is_Go\" on element 2");
  // readLocks writes the states by index, so a list of two would raise an error at lock 2. A
  // longer list passes.
  if (surface.is_Lock_List.Count() < kLockCount)
    c.problem(at.with("is_Lock_List"), "needs three elements for the three-lock check, has " +
                                           std::to_string(surface.is_Lock_List.Count()));
}

void checkTapSurface(const CheckContext& c, GameObject& object, const Obj_Click_Sc& surface) {
  const Place at{object, "Obj_Click_Sc"};
  // Only the surface that the character finds by its tag is armed by the keypad and button areas.
  const bool armed = c.scene().findWithTag("Obj_Manager") == &object;
  // The keypad data is needed only if the stage has a keypad area that can arm this surface;
  // otherwise Main_KeyPadd may stay unset as far as this branch is concerned.
  if (armed && c.hasAreaTagged("KeyPad")) {
    c.requireSet(at.with("Main_KeyPadd"), surface.Main_KeyPadd, "a keypad area opens it");
    requireClip(c, at.with("Obj_Open_Num"), "Sound_Manager", kKeyPadSound);
  }
  // Independent of the keypad branch: a stage with both kinds of area needs a Main_KeyPadd that
  // also carries an Animator. Element 0 of Obj_List is required because pressEventButton hides it.
  if (armed && c.hasAreaTagged("Ev_Bt")) {
    if (GameObject* panel = c.requireSet(at.with("Main_KeyPadd"), surface.Main_KeyPadd,
                                         "an event button fires \"is_Open\" on it"))
      requireAnimator(c, at.with("Main_KeyPadd"), *panel, "an event button fires \"is_Open\" on it");
    c.requireTarget(at.with("Obj_List"), surface.Obj_List, 0);
    requireClip(c, at.with("Obj_Open_Num"), "Sound_Manager", kEventButtonSound);
  }
  // The lock data does not depend on armed. Either a bound call to is_EvnetCheck or a filled
  // is_Lock_List is enough to require it, so a surface with the call bound and an empty list is
  // reported as having 0 of the three elements.
  if (c.bound(object, "Obj_Click_Sc.is_EvnetCheck") || !surface.is_Lock_List.empty()) {
    checkLockData(c, at, surface);
    requireClip(c, at.with("is_Lock_List"), "Sound_Manager", kAllLocksSound);
  }
}

// The script tests are separate ifs and not alternatives, so an object that carries two of these
// scripts is checked for both.
void checkTappable(const CheckContext& c, GameObject& object) {
  if (auto* surface = object.tryComponent<Obj_Click_Sc>()) checkTapSurface(c, object, *surface);
  if (auto* link = object.tryComponent<Obj_Click_Sc1>()) {
    const Place at{object, "Obj_Click_Sc1"};
    c.requireSet(at.with("link_OBj"), link->link_OBj, "a tap switches it on");
    requireClip(c, at, "Sound_Manager", kSwitchTapSound);
  }
  if (auto* link = object.tryComponent<Link_Obj_Sc>()) {
    const Place at{object, "Link_Obj_Sc"};
    // An unset Move_Obj is no problem because it is optional, but one that is set must have an
    // Animator for the trigger.
    if (GameObject* moving = link->Move_Obj.tryGet())
      requireAnimator(c, at.with("Move_Obj"), *moving, "it receives \"" + link->Anim_text + "\"");
    requireClip(c, at.with("Not_Ready_text"), "Sound_Manager", kNotReadySound);
  }
  if (auto* clear = object.tryComponent<Obj_Claer_Sc>())
    c.requireSet({object, "Obj_Claer_Sc", "link_Obj"}, clear->link_Obj,
                 "the character's contact switches it off");
  const bool tappable = object.tryComponent<Obj_Click_Sc>() || object.tryComponent<Obj_Click_Sc1>() ||
                        object.tryComponent<Link_Obj_Sc>() || object.tryComponent<Obj_Claer_Sc>();
  // One trigger area serves all these scripts on the object, so its absence is reported once,
  // after the single script checks.
  if (tappable && !object.tryComponent<TriggerArea>())
    c.problem({object, "TriggerArea"}, "taps and contacts arrive through a trigger area");
}

// Tappables and bound calls, after every event object has been checked.
void checkWorldStage(CheckContext& c) {
  for (GameObject* object : c.scene().objects()) checkTappable(c, *object);
  checkBoundCalls(c);
}

// The comma expression calls registerStageRule and then yields true, so initializing this constant
// is what registers the check under kRule.
const bool registered = (registerStageRule(kRule, checkWorldStage), true);

}  // namespace

void requireAnimator(const CheckContext& c, const Place& at, const GameObject& target,
                     const std::string& why) {
  // Puts the same opening words before each caller's reason, so that messages about a missing
  // Animator read alike.
  c.requireComponent<Animator>(at, target, "animation controller; " + why);
}

void requireClip(const CheckContext& c, const Place& at, const std::string& tag, int num) {
  // The number is judged against the clips of the manager with this tag, so the same number can
  // pass for one manager and fail for another.
  c.requireClip(at, c.clips<Sound_Play_Sc>(tag), num, ClipWording::Counted);
}

void checkEvent(CheckContext& c, const GameObject& object, const Event_Sc& event) {
  const Place at{object, "Event_Sc"};
  // These lookups give the same answer for each event object, so they run only for the first
  // Event_Sc. A stage with twenty event objects and no Player gets one problem for it, not twenty.
  if (c.first<Event_Sc>() == &event) checkEventLookups(c, at);
  checkEventTap(c, at, event);
}

}  // namespace sw::world_checks
