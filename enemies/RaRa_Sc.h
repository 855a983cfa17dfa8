#pragma once
// A running pursuer: follows the character along x with its own run booleans, and stops for
// good once the character is not playable (dead or in a scripted moment).
#include <cstdint>

#include "engine/script.h"

namespace sw {

class RaRa_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  bool is_Move = false;  // runs; nothing sets it back once cleared
  ObjectRef Player;
  int32_t this_State = 0;  // last step: 0 stopped, 1 left, 2 right
  float this_Speed = 0;    // world units per second

  void onCreate() override;
  void onUpdate() override;

  void is_Enemy_Move(int num);
  void is_Sound_Play(int num);
  void is_BGM_Play(int num);
};

}  // namespace sw
