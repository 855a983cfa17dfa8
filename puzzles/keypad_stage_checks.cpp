// `stairwell check` rules for the keypad locks: the hub and its first sound manager must carry
// every sound the keypad plays, and the objects it animates need an animator.
#include <string>

#include "engine/animator.h"
#include "engine/checks.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"
#include "puzzles/KeyPad_Sc.h"
#include "puzzles/stage_check_support.h"

namespace sw::puzzle_checks {

namespace {

constexpr int kSoundsNeeded = kKeypadRightSound + 1;

void checkSounds(const CheckContext& c, const GameObject& keypad) {
  if (!c.tagged<Player_Sc>("Player")) {
    c.problem({keypad, "KeyPad_Sc", "Player"}, "no active object tagged \"Player\" with Player_Sc");
    return;
  }
  const ClipList sounds = c.clips<Sound_Play_Sc>("Sound_Manager");
  if (!sounds.holds) {
    c.problem({keypad, "KeyPad_Sc"}, "no active object tagged \"Sound_Manager\" with Sound_Play_Sc");
    return;
  }
  if (sounds.count < kSoundsNeeded)
    c.problem({*sounds.manager, "Sound_Play_Sc", "AudioList"}, "holds " + std::to_string(sounds.count) +
                                                                   " clips; the keypad " + keypad.path() +
                                                                   " plays sounds 5, 8, 9 and 10");
}

void checkAnimated(const CheckContext& c, const GameObject& keypad, const ObjectRef& target,
                   const char* field) {
  if (target) c.requireComponent<Animator>({keypad, "KeyPad_Sc", field}, *target);
}

}  // namespace

void checkKeypad(CheckContext& c, const GameObject& object, const KeyPad_Sc& keypad) {
  c.requireSet({object, "KeyPad_Sc", "Pad_Text"}, keypad.Pad_Text);
  checkAnimated(c, object, keypad.Obj, "Obj");
  checkAnimated(c, object, keypad.Obj2, "Obj2");
  checkSounds(c, object);
}

}  // namespace sw::puzzle_checks
