#pragma once
// The controlled character and the hub of every stage: finds the shared objects at creation and
// offers the pop-up, sound, fade and memo services that nearly every other script calls.
#include <initializer_list>
#include <string>

#include "engine/assets.h"
#include "player/character_hub.h"

namespace sw {

class Player_Sc : public CharacterHub {
 public:
  // Fields beyond the shared ones (the reflection table lists them all in its own order).
  std::string Player_State_info;
  ObjectRef Sound_Manager2;
  ObjectRef Sound_Manager3;
  ObjectRef Down_Bt;
  bool is_not_Play = false;
  bool is_Get_KeyItem = false;
  int32_t is_BGM_Num = 0;
  ObjectRef Game_Over;
  float player_Speed = 0;

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onContactEnter(TriggerArea& other) override;
  void onContactStay(TriggerArea& other) override;
  void onContactLeave(TriggerArea& other) override;

  // Service operations beyond the shared ones.
  void is_SoundPlay(int num);
  void is_SoundPlay2(int num);
  void is_SoundPlay3(int num);
  void is_Fade6();

  // Button operations: they only change the posture state; the next frame's step applies it.
  void is_Left_Move();
  void is_Right_Move();
  void is_Left_NotMove();
  void is_Right_NotMove();
  void is_Up_Move();
  void is_Down_Move();
  void is_Up_Move_Stop();
  void is_Player_Atk();
  // The every-frame step of posture state NUM.
  void is_Player_Move(int num);

 private:
  static bool inState(int32_t state, std::initializer_list<int32_t> states);
  void moveBy(float x, float y);
  void leaveLadder();
};

// Sounds that the hub plays by fixed numbers.
inline constexpr float kPlayerWalkSpeed = 2.8f;  // units per second
inline constexpr int kDeathSound = 11;           // first sound manager, "Death" areas
inline constexpr int kFatalClip = 2;             // the character's own list: "is_Dead" areas and death events

}  // namespace sw
