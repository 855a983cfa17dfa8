#pragma once
// A monster that walks along x toward the controlled character, strikes when it is close, dies
// when tapped with its hit points used up and then drops items. Its animations drive the rest
// through the public operations: strike checks, chase restarts, death effects and sounds.
#include <cstdint>
#include <string>

#include "engine/animator.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "engine/script.h"

namespace sw {

class Enemy_Move_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  int32_t enemy_state = 0;  // direction of the last step: 1 left, 2 right
  bool is_Move = false;     // may chase; cleared when a strike starts
  ObjectRef Player;
  Vec3 Player_Pos;
  float this_Speed = 0;  // world units per second
  List<SoundClip> SoundList;
  int32_t Hit_Sound_num = 0;
  int32_t Hp = 0;         // a tap kills only while this is 0 or less
  bool is_Enemy = false;  // the every-frame chase runs only while this is set
  ObjectRef Eff;
  bool is_Key_Enemy = false;
  bool is_Key_Enemy2 = false;
  ObjectRef OnOff_Item;
  ObjectRef Drop_Item;
  ObjectRef Drop_Item2;  // ending stage: shown when the boss lives
  ObjectRef Drop_Item3;  // ending stage: shown when the boss was killed
  float Atk_Range = 0;   // strikes below this horizontal distance
  bool is_Item_Drop = false;
  bool is_Alcol = false;
  bool is_Ending = false;
  ComponentRef<Animator> this_anim;

  void onCreate() override;
  void onUpdate() override;
  void onTap() override;

  void is_Enemy_Move(int num);
  void is_Enemy_Move();
  void is_Player_Atk();
  void ATk_REset();
  void is_Move_True();
  void is_MoveOn(int is_bool);
  void is_Enemy_Dead();
  void Drop_Item_On();
  void OnOff_Item_Get();
  void Vip_EnemyCheck();
  void Player_Comm(const std::string& text);
  void isAlcol_Num();
  void Player_No_Dead(int text);
  void is_Sound_Play(int num);
  void is_SoundPlay();
  void is_List_SoundPlay(int num);

 private:
  void startStrike(const char* trigger);
  void playOwnClip(const SoundClip& clip);
};

// Movement directions of is_Enemy_Move.
inline constexpr int kEnemyStepLeft = 1;
inline constexpr int kEnemyStepRight = 2;

}  // namespace sw
