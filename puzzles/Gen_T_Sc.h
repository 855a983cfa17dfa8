#pragma once
// A generator panel with two bars that fill and drop back at their own speeds. Two stop presses
// freeze them; with both high at that moment the generator starts. Restarts are counted, and
// too many let a monster loose.
#include <cstdint>
#include <string>

#include "engine/script.h"

namespace sw {

class Event_Sc;

class Gen_T_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef slider_01;
  ObjectRef slider_02;
  float slider_01_f = 0;
  float slider_02_f = 0;
  float slider_val1 = 0;
  int32_t count = 0;
  int32_t Stop_number = 0;  // 0 running, 2 bar 1 stopped, 3 and more both stopped
  bool is_Slider_Stop_01 = false;
  bool is_Slider_Stop_02 = false;
  ObjectRef gen_t_Obj;
  ObjectRef Player_01;
  ComponentRef<Event_Sc> event_Obj;
  std::string is_Event_Obj_PopUP_Text;
  std::string is_Event_Obj_Anim_Text;
  ObjectRef evnet_Obj2;
  int32_t Reset_Number = 0;
  ObjectRef Enemy_Obj;

  void onCreate() override;
  void onUpdate() override;

  void is_Stop();
  void is_Start();

 private:
  void startGenerator();
};

// Bar speeds per frame (not scaled by the frame time), the value at which a bar drops back to
// zero, and the value both bars must reach for the generator to start.
inline constexpr float kBar1Step = 1;
inline constexpr float kBar2Step = 1.75f;
inline constexpr float kBarFull = 99;
inline constexpr float kBarStartsGenerator = 93;
// Sound number of the third sound manager played when the generator starts.
inline constexpr int kGeneratorSound = 14;
// Restarts that warn of the monster and that let it loose.
inline constexpr int32_t kWarningRestart = 5;
inline constexpr int32_t kMonsterRestart = 7;

}  // namespace sw
