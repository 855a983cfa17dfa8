// Stage data that the event objects and the tappable objects rely on: the targets, animation
// controllers, text meshes and sound clips that their taps and bound operations reach. Each
// problem found here would otherwise be an engine error in the middle of a tap.
#include <string>
#include <vector>

#include "app/checker.h"
#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/scene.h"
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

// Sounds that the scripts play by fixed numbers.
constexpr int kDoorLockedSound = 5;  // second manager
constexpr int kDoorOpenSound = 7;    // second manager
constexpr int kKeyPadSound = 5;      // first manager
constexpr int kEventButtonSound = 0;
constexpr int kAllLocksSound = 9;
constexpr int kTapSound = 2;  // Obj_Click_Sc1 and Link_Obj_Sc
constexpr int kLockCount = 3;

// ---- Event objects ----

// The show step of tap kinds -2 and 0: the selected target and the picture.
void checkShowStep(const Place& at, const Event_Sc& event) {
  if (!event.Evnt_Obj_List.empty())
    requireTarget(at.with("Evnt_Obj_List_num"), event.Evnt_Obj_List, event.Evnt_Obj_List_num);
  if (event.Event_PopUp_Image.empty()) return;
  GameObject* image = event.image_PopUp.tryGet();
  if (!image)
    at.with("image_PopUp").problem("not set, but Event_PopUp_Image is shown in it");
  else if (!image->tryComponent<Image>())
    at.with("image_PopUp").problem(image->path() + " has no Image for Event_PopUp_Image");
}

// Tap kind 0 fires its trigger on every target once the selected one has a controller.
void checkShowAnimation(const Place& at, const Event_Sc& event) {
  if (event.Event_Anim_Text.empty()) return;
  GameObject* selected =
      requireTarget(at.with("Evnt_Obj_List_num"), event.Evnt_Obj_List, event.Evnt_Obj_List_num);
  if (!selected || !selected->tryComponent<Animator>()) return;
  for (int i = 0; i < event.Evnt_Obj_List.Count(); ++i)
    if (GameObject* target = requireTarget(at.with("Evnt_Obj_List"), event.Evnt_Obj_List, i))
      requireAnimator(at.with("Evnt_Obj_List"), *target,
                      "\"" + event.Event_Anim_Text + "\" is fired on every target");
}

void checkTapSounds(const Stage& stage, const Place& at, const Event_Sc& event, bool secondToo) {
  if (event.play_Sound_num != 0)
    requireClip(stage, at.with("play_Sound_num"), "Sound_Manager", event.play_Sound_num);
  if (secondToo && event.play_Sound_num2 != 0)
    requireClip(stage, at.with("play_Sound_num2"), "Sound_Manager2", event.play_Sound_num2);
}

void checkEventTap(const Stage& stage, const Place& at, const Event_Sc& event) {
  switch (event.Obj_Num) {
    case -2:
      requireClip(stage, at.with("Obj_Num"), "Sound_Manager2", kDoorLockedSound);
      requireClip(stage, at.with("Obj_Num"), "Sound_Manager2", kDoorOpenSound);
      checkShowStep(at, event);
      checkTapSounds(stage, at, event, true);
      return;
    case 0:
      checkShowStep(at, event);
      checkShowAnimation(at, event);
      checkTapSounds(stage, at, event, true);
      return;
    case 1:
      if (GameObject* target =
              requireTarget(at.with("Evnt_Obj_List_num"), event.Evnt_Obj_List, event.Evnt_Obj_List_num))
        requireAnimator(at.with("Evnt_Obj_List"), *target,
                        "tap kind 1 fires \"" + event.Event_Anim_Text + "\" on it");
      checkTapSounds(stage, at, event, false);
      return;
    case 2:
    case 3:
      checkTapSounds(stage, at, event, false);
      return;
    default:
      return;
  }
}

// The character and the second sound manager are looked up when every event object is created.
void checkEventLookups(const Stage& stage, const Place& at) {
  GameObject* player = stage.scene.findWithTag("Player");
  if (!player)
    at.with("Player").problem("no active object is tagged Player for the event object to find");
  else if (!player->tryComponent<Player_Sc>())
    at.with("playerSc").problem("the object tagged Player (" + player->path() + ") has no Player_Sc");
  GameObject* manager = stage.scene.findWithTag("Sound_Manager2");
  if (!manager)
    at.with("sound_Manager2")
        .problem("no active object is tagged Sound_Manager2 for the event object to find");
  else if (!manager->tryComponent<Sound_Play_Sc>())
    at.with("sound_Manager2")
        .problem("the Sound_Manager2 object (" + manager->path() + ") has no Sound_Play_Sc");
}

void checkEventObjects(const Stage& stage) {
  bool lookupsChecked = false;
  for (GameObject* object : stage.scene.objects()) {
    auto* event = object->tryComponent<Event_Sc>();
    if (!event) continue;
    const Place at{stage.report, *object, "Event_Sc"};
    if (!lookupsChecked) checkEventLookups(stage, at);
    lookupsChecked = true;
    checkEventTap(stage, at, *event);
  }
}

// ---- Tappable and linked objects ----

void checkLockData(const Place& at, const Obj_Click_Sc& surface) {
  for (int k = 0; k < kLockCount; ++k) {
    GameObject* lock = requireTarget(at.with("Obj_List"), surface.Obj_List, k);
    if (!lock) continue;
    auto* event = lock->tryComponent<Event_Sc>();
    if (!event)
      at.with("Obj_List").problem(lock->path() + " has no Event_Sc to read its lock from");
    else if (event->is_Ok_List.empty())
      Place{at.report, *lock, "Event_Sc", "is_Ok_List"}.problem(
          "empty; the three-lock check reads its first element");
  }
  for (int k = 0; k < kLockCount; ++k) requireTarget(at.with("Sub_Obj_List"), surface.Sub_Obj_List, k);
  if (surface.Sub_Obj_List.Count() > 1 && surface.Sub_Obj_List.items()[1] &&
      !surface.Sub_Obj_List.items()[1]->tryComponent<TriggerArea>())
    at.with("Sub_Obj_List").problem("element 1 has no trigger area for the three-lock check to disable");
  if (surface.Sub_Obj_List.Count() > 2)
    if (GameObject* barrier = surface.Sub_Obj_List.items()[2].tryGet())
      requireAnimator(at.with("Sub_Obj_List"), *barrier, "the three-lock check fires \"is_Go\" on element 2");
  if (surface.is_Lock_List.Count() < kLockCount)
    at.with("is_Lock_List")
        .problem("needs three elements for the three-lock check, has " +
                 std::to_string(surface.is_Lock_List.Count()));
}

void checkTapSurface(const Stage& stage, GameObject& object, const Obj_Click_Sc& surface) {
  const Place at{stage.report, object, "Obj_Click_Sc"};
  // Only the surface that the character finds by its tag is armed by the keypad and button areas.
  const bool armed = stage.scene.findWithTag("Obj_Manager") == &object;
  if (armed && stage.hasAreaTagged("KeyPad")) {
    if (!surface.Main_KeyPadd) at.with("Main_KeyPadd").problem("not set: a keypad area opens it");
    requireClip(stage, at.with("Obj_Open_Num"), "Sound_Manager", kKeyPadSound);
  }
  if (armed && stage.hasAreaTagged("Ev_Bt")) {
    if (GameObject* panel = surface.Main_KeyPadd.tryGet())
      requireAnimator(at.with("Main_KeyPadd"), *panel, "an event button fires \"is_Open\" on it");
    else
      at.with("Main_KeyPadd").problem("not set: an event button fires \"is_Open\" on it");
    requireTarget(at.with("Obj_List"), surface.Obj_List, 0);
    requireClip(stage, at.with("Obj_Open_Num"), "Sound_Manager", kEventButtonSound);
  }
  if (stage.bound(object, "Obj_Click_Sc.is_EvnetCheck") || !surface.is_Lock_List.empty()) {
    checkLockData(at, surface);
    requireClip(stage, at.with("is_Lock_List"), "Sound_Manager", kAllLocksSound);
  }
}

void checkTappables(const Stage& stage) {
  for (GameObject* object : stage.scene.objects()) {
    if (auto* surface = object->tryComponent<Obj_Click_Sc>()) checkTapSurface(stage, *object, *surface);
    if (auto* link = object->tryComponent<Obj_Click_Sc1>()) {
      const Place at{stage.report, *object, "Obj_Click_Sc1"};
      if (!link->link_OBj) at.with("link_OBj").problem("not set: a tap switches it on");
      requireClip(stage, at, "Sound_Manager", kTapSound);
    }
    if (auto* link = object->tryComponent<Link_Obj_Sc>()) {
      const Place at{stage.report, *object, "Link_Obj_Sc"};
      if (GameObject* moving = link->Move_Obj.tryGet())
        requireAnimator(at.with("Move_Obj"), *moving, "it receives \"" + link->Anim_text + "\"");
      requireClip(stage, at.with("Not_Ready_text"), "Sound_Manager", kTapSound);
    }
    if (auto* clear = object->tryComponent<Obj_Claer_Sc>()) {
      if (!clear->link_Obj)
        Place{stage.report, *object, "Obj_Claer_Sc", "link_Obj"}.problem(
            "not set: the character's contact switches it off");
    }
    const bool tappable = object->tryComponent<Obj_Click_Sc>() || object->tryComponent<Obj_Click_Sc1>() ||
                          object->tryComponent<Link_Obj_Sc>() || object->tryComponent<Obj_Claer_Sc>();
    if (tappable && !object->tryComponent<TriggerArea>())
      Place{stage.report, *object, "TriggerArea"}.problem("taps and contacts arrive through a trigger area");
  }
}

const bool registered = (registerStageCheck("world", checkWorldStage), true);

}  // namespace

void checkWorldStage(Engine& engine, const Scene& scene, CheckReport& report) {
  const Stage stage(engine, scene, report);
  checkEventObjects(stage);
  checkTappables(stage);
  checkBoundCalls(stage);
}

}  // namespace sw::world_checks
