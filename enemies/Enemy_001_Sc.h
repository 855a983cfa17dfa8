#pragma once
// A monster that stays put between attacks and, every Atk_MaxCount physics steps, lunges toward
// the controlled character: three quarters of the horizontal distance in 30 small moves. Each
// contact with an "Atk" area costs it a hit point; at zero it dies and may drop an item.
#include <cstdint>
#include <string>

#include "engine/math.h"
#include "engine/script.h"

namespace sw {

class Player_Sc;

class Enemy_001_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef Player;
  ComponentRef<sw::Player_Sc> Player_Sc;
  Vec3 Player_Pos;           // the character's position at the last lunge
  Vec3 P_distance;           // x: distance to the character at the last lunge
  int32_t Atk_Count = 0;     // physics steps since the last lunge
  int32_t Atk_MaxCount = 0;  // physics steps between lunges
  std::string col_Name;
  int32_t this_obj_Hp = 0;
  ObjectRef Drop_Item;   // optional: shown at death
  ObjectRef On_Off_Obj;  // optional: shown by is_On_Obj

  void onStart() override;
  void onFixedStep() override;
  void onContactEnter(TriggerArea& other) override;

  void is_Enemy_Move();
  void is_Sound_Play(int num);
  void is_On_Obj();

 private:
  Routine E_Left_Move();
  Routine E_Right_Move();
  Routine lunge(float direction);
};

}  // namespace sw
