#pragma once
// What the girl's two controllers (the hub `Player_Sc` and the alternate controller
// `Player_01_Sc`) share word for word: the fields that stage data sets on either, the pop-up,
// sound, fade and memo services, the slow-motion recovery, the fatal contact and arming the tap
// surface. No component of its own: each controller registers these fields and services in its
// own reflection table.
#include <string>

#include "engine/assets.h"
#include "engine/script.h"

namespace sw {

inline constexpr float kRecoveryStep = 0.2f;
inline constexpr float kSlowMotion = 0.3f;  // time scale right after a fatal contact
inline constexpr int kKeypadOpen = 1;       // tap surface: open the main keypad
inline constexpr int kBendOpen = 2;         // tap surface: open the object in front and bend

class CharacterHub : public Script {
 public:
  // Posture state: -1/0 standing, 1/2 walking, 3 striking, 4/5 climbing, 6/7 holding.
  int32_t Player_State = 0;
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

 protected:
  // Counts frames, not time, so the slow motion it undoes does not stretch it.
  void recoverFromSlowMotion();
  // An "is_Dead" area: the dream resets, a protected character lives on, anyone else dies in
  // slow motion behind the fade.
  void fatalContact();
  // A "KeyPad" or "Ev_Bt" area: the hint shows and the tap surface opens OPENNUM when tapped.
  void armTapSurface(int openNum);
};

}  // namespace sw
