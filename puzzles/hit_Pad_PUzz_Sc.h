#pragma once
// A three-button pad whose answer is how many times each button was pressed. The right counts
// open a barrier, set the door flag and hide the pad a moment later.
#include <cstdint>

#include "engine/script.h"

namespace sw {

class hit_Pad_PUzz_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  int32_t Pad_Num01 = 0;
  int32_t Pad_PassNum01 = 0;
  int32_t Pad_Num02 = 0;
  int32_t Pad_PassNum02 = 0;
  int32_t Pad_Num03 = 0;
  int32_t Pad_PassNum03 = 0;
  List<ObjectRef> Bt_List;
  ObjectRef Player;
  ObjectRef img1;
  ObjectRef img2;
  ObjectRef Chadangi;

  void onCreate() override;

  void is_Push_BT1();
  void is_Push_BT2();
  void is_Push_BT3();
  void is_Chek2();
  void is_Chek();
  void is_SetActiveF();
  void is_Cancle();

 private:
  void press(int32_t& count);
  void playSound(int num);
};

// Sound numbers of the first sound manager that the pad plays.
inline constexpr int kPadPressSound = 6;
inline constexpr int kPadOpenSound = 9;

}  // namespace sw
