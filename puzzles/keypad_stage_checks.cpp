// `stairwell check` rules for the keypad locks: the hub and its first sound manager must carry
// every sound the keypad plays, and the objects it animates need an animator.
#include <string>

#include "app/checker.h"
#include "engine/animator.h"
#include "engine/scene.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"
#include "puzzles/KeyPad_Sc.h"

namespace sw {

namespace {

constexpr int kSoundsNeeded = kKeypadRightSound + 1;

void checkSounds(const Scene& scene, const GameObject& keypad, CheckReport& report) {
  GameObject* player = scene.findWithTag("Player");
  if (!player || !player->tryComponent<Player_Sc>()) {
    report.problem(keypad, "KeyPad_Sc", "Player", "no active object tagged \"Player\" with Player_Sc");
    return;
  }
  GameObject* manager = scene.findWithTag("Sound_Manager");
  Sound_Play_Sc* sounds = manager ? manager->tryComponent<Sound_Play_Sc>() : nullptr;
  if (!sounds) {
    report.problem(keypad, "KeyPad_Sc", "", "no active object tagged \"Sound_Manager\" with Sound_Play_Sc");
    return;
  }
  if (sounds->AudioList.Count() < kSoundsNeeded)
    report.problem(*manager, "Sound_Play_Sc", "AudioList",
                   "holds " + std::to_string(sounds->AudioList.Count()) + " clips; the keypad " +
                       keypad.path() + " plays sounds 5, 8, 9 and 10");
}

void checkAnimated(const GameObject& keypad, const ObjectRef& target, const char* field,
                   CheckReport& report) {
  if (target && !target.tryGet()->tryComponent<Animator>())
    report.problem(keypad, "KeyPad_Sc", field, target.tryGet()->path() + " has no Animator");
}

void checkKeypads(Engine&, const Scene& scene, CheckReport& report) {
  for (GameObject* object : scene.objects()) {
    KeyPad_Sc* keypad = object->tryComponent<KeyPad_Sc>();
    if (!keypad) continue;
    if (!keypad->Pad_Text) report.problem(*object, "KeyPad_Sc", "Pad_Text", "not set");
    checkAnimated(*object, keypad->Obj, "Obj", report);
    checkAnimated(*object, keypad->Obj2, "Obj2", report);
    checkSounds(scene, *object, report);
  }
}

const bool registered = [] {
  registerStageCheck("puzzles.keypad", checkKeypads);
  return true;
}();

}  // namespace

}  // namespace sw
