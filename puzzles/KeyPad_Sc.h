#pragma once
// A numeric keypad lock. Its buttons pass key numbers: digits (at most 10), cancel (100), enter
// (101) and close (102). The right code either opens the way on through the fade panel (door
// mode) or sets off up to two animated objects and hides the keypad (object mode).
#include <cstdint>
#include <string>

#include "engine/components.h"
#include "engine/script.h"

namespace sw {

class KeyPad_Sc : public Script {
 public:
  ComponentRef<Text> Pad_Text;  // shows the entry; its text is the entry itself
  int32_t Pad_Num = 0;
  bool is_pad_Close = false;
  int32_t is_cancle_num = 0;  // cancel presses since the last digit, wrong code or close
  int32_t is_PassWard = 0;
  ObjectRef Player;
  bool is_Get_Obj = false;  // false: door mode, true: object mode
  ObjectRef Obj;
  ObjectRef Obj2;
  std::string Obj_Move_String;
  std::string Obj_Move_String2;
  std::string Obj_Text_String;
  bool is_Not_Door = false;  // object mode leaves the player's door flag alone

  void onCreate() override;

  void is_Pad_text(int num);

 private:
  void pressDigit(int num);
  void pressCancel();
  void pressEnter();
  void pressClose();
  void solvedAsDoor();
  void solvedAsObjects();
};

// Key numbers of the keypad's buttons; every number up to kHighestDigitKey is a digit key.
inline constexpr int kHighestDigitKey = 10;
inline constexpr int kCancelKey = 100;
inline constexpr int kEnterKey = 101;
inline constexpr int kCloseKey = 102;

// Sound numbers of the first sound manager that the keypad plays.
inline constexpr int kKeypadDigitSound = 5;
inline constexpr int kKeypadCancelSound = 8;
inline constexpr int kKeypadWrongSound = 9;
inline constexpr int kKeypadRightSound = 10;

}  // namespace sw
