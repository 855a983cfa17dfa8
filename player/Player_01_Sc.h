#pragma once
// A simpler controller for a controlled character: a subset of the hub's services, its own small
// posture states (walk at 3.0, climb up only) and contacts, and the back key that opens the
// options window. The rest of the game reaches a character only through Player_Sc.
#include <initializer_list>
#include <string>

#include "engine/assets.h"
#include "engine/script.h"

namespace sw {

class Player_01_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  int32_t Player_State = 0;  // -1/0 standing, 1/2 walking, 3 striking, 4/5 climbing, 6/7 holding
  ObjectRef Hint_Obj;
  ObjectRef Obj_Manager;
  ObjectRef Fade;
  ObjectRef PopUp;
  ObjectRef Item_Manager;
  ObjectRef Sound_Manager;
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
  ObjectRef Option_Obj;  // carries OPtion_Sccc; its Window opens on the back key
  ObjectRef Sub_Palyer;
  List<ObjectRef> item_slot_list;
  ObjectRef Atk_Bt;
  ObjectRef Up_Bt;
  int32_t Player_State_Flor = 0;

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onContactEnter(TriggerArea& other) override;
  void onContactLeave(TriggerArea& other) override;

  // Service operations.
  void is_PopUP(const std::string& text);
  void is_BGM_Play(int num);
  void is_Fade();
  void is_Fade2();
  void is_Fade3_Next();
  void is_Fade4_Next(int num);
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
