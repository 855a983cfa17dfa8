#pragma once
// The timer display: a countdown text that runs every physics step while the display is active
// and turns dark red for the last ten seconds. It goes on below zero; the stage's animations
// decide what happens when the time is up.
#include <cstdint>
#include <string>

#include "engine/script.h"

namespace sw {

class TIme_Atk_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ComponentRef<Text> Time_01;
  ComponentRef<Text> Time_02;  // the countdown text
  int32_t Time_001 = 0;
  int32_t Time_002 = 0;
  float TIme_Cost = 0;  // seconds left
  bool is_Start = false;
  bool is_Change_Col = false;  // the text has turned dark red

  void onFixedStep() override;

  void Col_Changeeeeee();
};

// VALUE in the general format: at most seven significant digits, no trailing zeros.
std::string countdownText(float value);

}  // namespace sw
