#pragma once
// A simpler controller for a controlled character: a subset of the hub's services, its own small
// posture states (walk at 3.0, climb up only) and contacts, and the back key that opens the
// options window. The rest of the game reaches a character only through Player_Sc.
#include <initializer_list>
#include <string>

#include "player/character_hub.h"

namespace sw {

class Player_01_Sc : public CharacterHub {
 public:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onContactEnter(TriggerArea& other) override;
  void onContactLeave(TriggerArea& other) override;

  // Button operations: they only change the posture state; the next frame's step applies it.
  void is_Left_Move();
  void is_Right_Move();
  void is_Left_NotMove();
  void is_Right_NotMove();
  void is_Up_Move();
  void is_Up_Move_Stop();
  void is_Player_Atk();
  // The every-frame step of posture state NUM.
  void is_Player_Move(int num);

 private:
  static bool inState(int32_t state, std::initializer_list<int32_t> states);
  void moveBy(float x, float y);
  void openOptionsOnBackKey();
};

}  // namespace sw
