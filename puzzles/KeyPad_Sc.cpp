/*
 * Builds an entry from key numbers and compares it with a stored number. is_Pad_text passes a
 * press to one handler, and enter either clears a wrong entry or takes one of two solved paths,
 * chosen by is_Get_Obj. The entry lives in the text component itself, so there is no second copy
 * to keep in step. Player is found in onCreate, which must run before the first key that plays a
 * sound.
 */
#include "puzzles/KeyPad_Sc.h"

#include "engine/animator.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"
#include "puzzles/stage_check_support.h"

namespace sw {

namespace {
constexpr int kCancelsToClose = 2;
const char* const kOpenedLogLine = "열림";
const char* const kWrongCodeText = "비밀번호가 틀린 것 같다.";
const char* const kDoorOpenedText = "문이 열렸다.";

// Lets object mode work with one target or none: an empty reference is skipped and its trigger
// name goes unused.
void fireIfSet(const ObjectRef& target, const std::string& trigger) {
  if (target) target->component<Animator>().SetTrigger(trigger);
}
}  // namespace

void KeyPad_Sc::onCreate() { Player = findWithTag("Player"); }

void KeyPad_Sc::is_Pad_text(int num) {
  // This test comes first and takes everything up to 10, negatives included. Numbers from 11 to 99
  // and above 102 match no branch and do nothing.
  if (num <= kHighestDigitKey) return pressDigit(num);
  if (num == kCancelKey) return pressCancel();
  if (num == kEnterKey) return pressEnter();
  if (num == kCloseKey) return pressClose();
}

// Any number up to 10 is typed as its decimal text: 10 adds "10", -4 adds "-4".
void KeyPad_Sc::pressDigit(int num) {
  Player->component<Player_Sc>().is_SoundPlay(kKeypadDigitSound);
  Pad_Text->setText(Pad_Text->text() + std::to_string(num));
  // A digit breaks a run of cancels: cancel, 5, cancel leaves the count at 1 and the pad open.
  is_cancle_num = 0;
}

void KeyPad_Sc::pressCancel() {
  Player->component<Player_Sc>().is_SoundPlay(kKeypadCancelSound);
  // Counts no further than the closing count, so a count set in the scene cannot overflow.
  if (is_cancle_num < kCancelsToClose) ++is_cancle_num;
  Pad_Text->setText("");
  // From a count of 0, the first cancel just empties the entry and returns here; the second
  // reaches 2 and goes on to hide the pad.
  if (is_cancle_num < kCancelsToClose) return;
  Pad_Text->setText("");
  // Without this reset a reopened pad would close on its first cancel.
  is_cancle_num = 0;
  gameObject().SetActive(false);
}

// With is_PassWard 427, the entry 427 matches and 0427 does not. An empty entry is always wrong,
// since the decimal text of a number has at least one character.
void KeyPad_Sc::pressEnter() {
  // The whole entry against the code's decimal text: no leading zeros, no length limit.
  if (Pad_Text->text() != std::to_string(is_PassWard)) {
    Player_Sc& hub = Player->component<Player_Sc>();
    hub.is_SoundPlay(kKeypadWrongSound);
    Pad_Text->setText("");
    is_cancle_num = 0;
    hub.is_PopUP(kWrongCodeText);
    return;
  }
  if (is_Get_Obj) return solvedAsObjects();
  solvedAsDoor();
}

// The entry and the panel stay as they are while the fade runs.
void KeyPad_Sc::solvedAsDoor() {
  log(kOpenedLogLine);
  Player_Sc& hub = Player->component<Player_Sc>();
  // Door mode relies on this call for the way on; is_DoorOpen is set in object mode alone.
  hub.is_Fade3_Next();
  hub.is_PopUP(kDoorOpenedText);
  hub.is_SoundPlay(kKeypadRightSound);
}

// The entry is kept: a keypad solved this way reopens showing it.
void KeyPad_Sc::solvedAsObjects() {
  log(kOpenedLogLine);
  fireIfSet(Obj, Obj_Move_String);
  fireIfSet(Obj2, Obj_Move_String2);
  Player_Sc& hub = Player->component<Player_Sc>();
  hub.is_PopUP(Obj_Text_String);
  if (!is_Not_Door) hub.is_DoorOpen = true;
  hub.is_SoundPlay(kKeypadRightSound);
  gameObject().SetActive(false);
}

void KeyPad_Sc::pressClose() {
  Pad_Text->setText("");
  is_cancle_num = 0;
  gameObject().SetActive(false);
}

// The key handlers are not registered, so is_Pad_text is the one operation that can be called by
// name.
const Registration keyPadRegistration = ComponentClass<KeyPad_Sc>("KeyPad_Sc")
                                            .field("Pad_Text", &KeyPad_Sc::Pad_Text)
                                            .field("Pad_Num", &KeyPad_Sc::Pad_Num)
                                            .field("is_pad_Close", &KeyPad_Sc::is_pad_Close)
                                            .field("is_cancle_num", &KeyPad_Sc::is_cancle_num)
                                            .field("is_PassWard", &KeyPad_Sc::is_PassWard)
                                            .field("Player", &KeyPad_Sc::Player)
                                            .field("is_Get_Obj", &KeyPad_Sc::is_Get_Obj)
                                            .field("Obj", &KeyPad_Sc::Obj)
                                            .field("Obj2", &KeyPad_Sc::Obj2)
                                            .field("Obj_Move_String", &KeyPad_Sc::Obj_Move_String)
                                            .field("Obj_Move_String2", &KeyPad_Sc::Obj_Move_String2)
                                            .field("Obj_Text_String", &KeyPad_Sc::Obj_Text_String)
                                            .field("is_Not_Door", &KeyPad_Sc::is_Not_Door)
                                            .op("is_Pad_text", &KeyPad_Sc::is_Pad_text)
                                            .check(puzzle_checks::kKeypadRule, puzzle_checks::checkKeypad);

}  // namespace sw
