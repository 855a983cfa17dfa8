#pragma once
// A clock face whose three hands each turn a twelfth of a turn per press. With every hand at
// six the wall clock moves and a memo and a ladder appear.
#include <cstdint>

#include "engine/script.h"

namespace sw {

class Clocks_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef is_H;
  int32_t is_H_Count = 0;
  int32_t is_M_Count = 0;
  int32_t is_S_Count = 0;
  float h_vec = 0;
  float zRotation = 0;
  ObjectRef is_M;
  ObjectRef is_S;
  ObjectRef Player;
  ObjectRef timer_001;
  ObjectRef memo_Obj;
  ObjectRef SaDari_Obj;

  void onStart() override;

  void is_Change_Time(int num);
  void check_Time();

 private:
  void turn(const ObjectRef& hand, int32_t& count);
};

// Hand numbers that the clock's buttons pass.
inline constexpr int kHourHand = 0;
inline constexpr int kMinuteHand = 1;
inline constexpr int kSecondHand = 2;
// Positions the hands start from on every load, and the one that solves the clock.
inline constexpr int32_t kHourStart = 0;
inline constexpr int32_t kMinuteStart = 3;
inline constexpr int32_t kSecondStart = 11;
inline constexpr int32_t kSolvedPosition = 6;
// Sound number of the first sound manager played when the clock is solved.
inline constexpr int kClockSolvedSound = 2;

}  // namespace sw
