#pragma once
// Three valves and three pressure gauges. Throwing a valve moves every gauge by that valve's own
// fixed amount, a little each frame; when a move ends with all gauges at 50 the panel hands
// over its reward and hides.
#include <cstdint>

#include "engine/components.h"
#include "engine/script.h"

namespace sw {

class Last_Puzzle_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef is_Switch_Obj;
  bool is_Switch_Down = false;
  ComponentRef<Slider> Slider_Obj_01;
  float Slider_Obj_Min_01 = 0;
  bool is_Start_Velve_01 = false;
  bool is_Start_Velve_01_Ok = false;
  float Temp_01 = 0;
  ObjectRef is_Switch_Obj2;
  bool is_Switch_Down2 = false;
  ComponentRef<Slider> Slider_Obj_02;
  float Slider_Obj_Min_02 = 0;
  bool is_Start_Velve_02 = false;
  bool is_Start_Velve_02_Ok = false;
  float Temp_02 = 0;
  ObjectRef is_Switch_Obj3;
  bool is_Switch_Down3 = false;
  ComponentRef<Slider> Slider_Obj_03;
  float Slider_Obj_Min_03 = 0;
  bool is_Start_Velve_03 = false;
  bool is_Start_Velve_03_Ok = false;
  float Temp_03 = 0;
  ObjectRef Player;
  ObjectRef item_Obj;

  void onStart() override;
  void onUpdate() override;

  void is_Start_Velve_01_On();
  void is_Start_Velve_02_On();
  void is_Start_Velve_03_On();
  void is_Lever_Up_Down_1();
  void is_Lever_Up_1();
  void is_Lever_Up_Down_2();
  void is_Lever_Up_2();
  void is_Lever_Up_Down_3();
  void is_Lever_Up_3();
  void is_PopUP();

  // One gauge's share of a move: where it heads, relative to its reference value.
  struct GaugeChange {
    int gauge;  // 0, 1, 2
    float change;
  };
  // One frame of one valve's move: the lever position it needs and the gauges in moving order.
  struct MoveStep {
    int valve;  // 0, 1, 2
    bool leverDown;
    GaugeChange changes[3];
  };

 private:
  void startMove(int valve);
  void runStep(const MoveStep& step);
  void moveGauge(const GaugeChange& change);
  bool reached(const GaugeChange& change);
  void storeReferences();

  bool& leverDown(int valve);
  bool& moving(int valve);
  bool& idle(int valve);
  float& reference(int gauge);
  float& copy(int gauge);
  Slider& slider(int gauge);
  const ObjectRef& lever(int valve) const;
};

// The change of gauges 1, 2 and 3 over one whole down move of valves 1, 2 and 3; an up move is
// the exact reverse.
inline constexpr float kValveDownChange[3][3] = {{+20, -15, +10}, {-5, +25, -15}, {-5, -10, +15}};
// The reading every gauge must show at the end of a move to solve the panel.
inline constexpr float kValveSolvedReading = 50;
// How far a gauge moves in one frame; not scaled by the frame time.
inline constexpr float kValveGaugeStep = 0.25f;

}  // namespace sw
