#pragma once
// One drawer of the cabinet: once unlocked a tap opens or closes it and asks the cabinet to
// test its pattern; while locked a tap only shows a text and plays a sound.
#include <cstdint>
#include <string>

#include "engine/script.h"

namespace sw {

class Cabinet_Box_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef Player;
  bool is_Move_Ok = false;
  int32_t Sound_Num = 0;
  int32_t Sound_Num2 = 0;
  std::string Text;
  ObjectRef Main_Box_Sc;
  int32_t is_Box_State = 0;  // 0 closed, 1 open

  void onCreate() override;
  void onTap() override;

  void Sound_Play(int num);
  void Box_State(int num);
};

}  // namespace sw
