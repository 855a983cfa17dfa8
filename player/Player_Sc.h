#pragma once
// The controlled character and the hub of every stage: finds the shared objects at creation and
// offers the pop-up, sound, fade and memo services that nearly every other script calls.
#include <initializer_list>
#include <string>

#include "engine/assets.h"
#include "engine/script.h"

namespace sw {

class Player_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  int32_t Player_State = 0;
  int32_t Player_State_Flor = 0;
  std::string Player_State_info;
  ObjectRef Hint_Obj;
  ObjectRef Obj_Manager;
  ObjectRef Fade;
  ObjectRef PopUp;
  ObjectRef Item_Manager;
  ObjectRef Sound_Manager;
  ObjectRef Sound_Manager2;
  ObjectRef Sound_Manager3;
  ObjectRef BGM_Manager;
  std::string Stage_Comm;
  std::string Stage_Comm2;
  std::string Stage_Comm3;
  ObjectRef Move_Obj;
  bool is_DoorOpen = false;
  List<SoundClip> Audio_List;
  int32_t im_Hit_Sound = 0;
  bool is_Have_weapon = false;
  ObjectRef HIt_Obj;
  ObjectRef Nose_Img;
  int32_t this_Stage_num = 0;
  float Time_speed = 0;
  float Time_Max_speed = 1.0f;
  int32_t speed_count = 0;
  int32_t speed_Max_Count = 0;
  bool im_Atk = false;
  bool is_Player_Not_Dead = false;
  ObjectRef memo;
  ObjectRef Door;
  ObjectRef ChaDan;
  bool is_Dream = false;
  ObjectRef is_Dream_Evnet;
  int32_t Break_Alcol = 0;
  bool Kill_Boss = false;
  ObjectRef Option_Obj;
  ObjectRef Sub_Palyer;
  List<ObjectRef> item_slot_list;
  ObjectRef Atk_Bt;
  ObjectRef Up_Bt;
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

  // Service operations.
  void is_PopUP(const std::string& text);
  void is_SoundPlay(int num);
  void is_SoundPlay2(int num);
  void is_SoundPlay3(int num);
  void is_BGM_Play(int num);
  void is_Fade();
  void is_Fade2();
  void is_Fade3_Next();
  void is_Fade4_Next(int num);
  void is_Fade6();
  void is_Memo(const std::string& text);
  void is_List_Sound(int num);
  void is_Player_State_num(int num);
  void is_Playaer_Ben();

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
inline constexpr int kDeathSound = 11;  // first sound manager, "Death" areas
inline constexpr int kFatalClip = 2;    // the character's own list: "is_Dead" areas and death events

}  // namespace sw
