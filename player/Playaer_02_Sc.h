#pragma once
// The second character: waits, follows the first one on its own, or is moved by its own pad once
// control passes to it. Unlike the first character it can crawl through "Crawl" areas.
#include <string>

#include "engine/script.h"

namespace sw {

class Playaer_02_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef player01;            // first frame: the object tagged "Player"
  int32_t Sub_Player_State = 0;  // -1/0 standing, 1/2 walking, 4/5 crawling, 6/7 lying, 8/9 down
  ObjectRef left_pp;
  ObjectRef right_pp;
  float left_point = 0;
  float right_point = 0;
  bool is_Auto_Move = false;  // follow mode
  ObjectRef cine_camera01;    // rig of the first character
  ObjectRef cine_camera02;    // rig of this character
  ObjectRef Cha_Change_Bt;
  std::string Player_now;    // tag of the last floor, crawl or wall area touched
  bool is_not_Play = false;  // set by a "Death" contact; freezes the controlled-mode step

  void onStart() override;
  void onUpdate() override;
  void onContactEnter(TriggerArea& other) override;
  void onContactStay(TriggerArea& other) override;
  void onContactLeave(TriggerArea& other) override;

  // The pad's buttons: they only change the state; the next frame's step applies it.
  void is_Left_Move();
  void is_Right_Move();
  void is_Left_NotMove();
  void is_Right_NotMove();
  void is_Up_Move_Stop();
  void is_Reset_Sub_Player_Motion();
  // Camera rigs when control passes to this character and back.
  void is_Change_Cha();
  void is_Change_Player1();
  // Follow mode: pick the state from the distance to the first character, then apply it.
  void is_find_Player();
  void is_Sub_Player_Move(int num);
  // Controlled mode: the every-frame step of state NUM.
  void is_Player_Move(int num);
  void is_SoundPlay(int num);

 private:
  void moveBy(float x, float y);
};

}  // namespace sw
