// The alternate controller's creation, first frame, every-frame step and services; its buttons
// and contacts have their own file.
#include "player/Player_01_Sc.h"

#include "engine/animator.h"
#include "engine/reflection.h"
#include "flow/Fade_Sc.h"
#include "flow/OPtion_Sccc.h"
#include "player/Memo_Sc.h"
#include "player/Sound_Play_Sc.h"
#include "player/Text_Box_Sc.h"

namespace sw {

namespace {
// Copied into speed_Max_Count on creation. As a count of frames, its real length follows the frame
// rate: 15 frames last 0.25 s at 60 frames per second and 0.5 s at 30.
constexpr int kRecoveryFrames = 15;  // frames per slow-motion recovery step
const char* const kBackKey = "back";
}  // namespace

// Unlike the hub, the screen stays at the reference size: no fitting to the device's width.
void Player_01_Sc::onCreate() {
  im_Atk = false;
  // Play begins at normal speed even if a slow motion was still in force when this controller was
  // created.
  setTimeScale(1);
  // Overwrites the reflected field, so a value it was given earlier has no effect; the pace is
  // changed through the constant.
  speed_Max_Count = kRecoveryFrames;
  useReferenceScreen();
  keepScreenOn();
  // The four lookups replace whatever the fields held before. The tags have to match exactly,
  // including "Bgm_Manager", which is spelled differently from its field.
  Sound_Manager = findWithTag("Sound_Manager");
  BGM_Manager = findWithTag("Bgm_Manager");
  Item_Manager = findWithTag("Item_Manager");
  // onContactLeave tests this reference before using it, so leaving an area also works on a stage
  // that has no such object.
  Obj_Manager = findWithTag("Obj_Manager");
}

// Hint_Obj and PopUp are not looked up in onCreate and are used without a test, so the stage has
// to assign both.
void Player_01_Sc::onStart() {
  Player_State_Flor = 0;
  Hint_Obj->SetActive(false);
  PopUp->SetActive(true);
  is_PopUP(Stage_Comm);
  // 0 is the standing state that a walk to the right ends in; a walk to the left ends in -1. A
  // climb begun from here therefore goes to state 4, and an attack with a weapon uses
  // "is_Right_Atk".
  Player_State = 0;
}

// There is no freeze flag: the state step always runs.
void Player_01_Sc::onUpdate() {
  // The buttons only store Player_State; the movement happens here. In state 2, a frame of 0.02 s
  // adds 3.0 * 0.02 = 0.06 units to x, while states without a case, such as 0 or 3, move nothing.
  is_Player_Move(Player_State);
  // Comes after the step, so opening the window does not affect this frame's movement.
  openOptionsOnBackKey();
  recoverFromSlowMotion();
}

// The key only opens the window; a window already shown stays shown.
void Player_01_Sc::openOptionsOnBackKey() {
  if (!keyPressed(kBackKey)) return;
  // Option_Obj and its OPtion_Sccc are needed only when the key is pressed, since other frames
  // have already returned.
  Option_Obj->component<OPtion_Sccc>().Window->SetActive(true);
}

// The shared fields and services are CharacterHub's (character_hub.h).
const Registration alternateControllerRegistration =
    ComponentClass<Player_01_Sc>("Player_01_Sc")
        .field("Player_State", &Player_01_Sc::Player_State)
        .field("Hint_Obj", &Player_01_Sc::Hint_Obj)
        .field("Obj_Manager", &Player_01_Sc::Obj_Manager)
        .field("Fade", &Player_01_Sc::Fade)
        .field("PopUp", &Player_01_Sc::PopUp)
        .field("Item_Manager", &Player_01_Sc::Item_Manager)
        .field("Sound_Manager", &Player_01_Sc::Sound_Manager)
        .field("BGM_Manager", &Player_01_Sc::BGM_Manager)
        .field("Stage_Comm", &Player_01_Sc::Stage_Comm)
        .field("Stage_Comm2", &Player_01_Sc::Stage_Comm2)
        .field("Stage_Comm3", &Player_01_Sc::Stage_Comm3)
        .field("Move_Obj", &Player_01_Sc::Move_Obj)
        .field("is_DoorOpen", &Player_01_Sc::is_DoorOpen)
        .field("Audio_List", &Player_01_Sc::Audio_List)
        .field("im_Hit_Sound", &Player_01_Sc::im_Hit_Sound)
        .field("is_Have_weapon", &Player_01_Sc::is_Have_weapon)
        .field("HIt_Obj", &Player_01_Sc::HIt_Obj)
        .field("Nose_Img", &Player_01_Sc::Nose_Img)
        .field("this_Stage_num", &Player_01_Sc::this_Stage_num)
        .field("Time_speed", &Player_01_Sc::Time_speed)
        .field("Time_Max_speed", &Player_01_Sc::Time_Max_speed)
        .field("speed_count", &Player_01_Sc::speed_count)
        .field("speed_Max_Count", &Player_01_Sc::speed_Max_Count)
        .field("im_Atk", &Player_01_Sc::im_Atk)
        .field("is_Player_Not_Dead", &Player_01_Sc::is_Player_Not_Dead)
        .field("memo", &Player_01_Sc::memo)
        .field("Door", &Player_01_Sc::Door)
        .field("ChaDan", &Player_01_Sc::ChaDan)
        .field("is_Dream", &Player_01_Sc::is_Dream)
        .field("is_Dream_Evnet", &Player_01_Sc::is_Dream_Evnet)
        .field("Break_Alcol", &Player_01_Sc::Break_Alcol)
        .field("Kill_Boss", &Player_01_Sc::Kill_Boss)
        .field("Option_Obj", &Player_01_Sc::Option_Obj)
        .field("Sub_Palyer", &Player_01_Sc::Sub_Palyer)
        .field("item_slot_list", &Player_01_Sc::item_slot_list)
        .field("Atk_Bt", &Player_01_Sc::Atk_Bt)
        .field("Up_Bt", &Player_01_Sc::Up_Bt)
        .field("Player_State_Flor", &Player_01_Sc::Player_State_Flor)
        .op("is_PopUP", &Player_01_Sc::is_PopUP)
        .op("is_BGM_Play", &Player_01_Sc::is_BGM_Play)
        .op("is_Fade", &Player_01_Sc::is_Fade)
        .op("is_Fade2", &Player_01_Sc::is_Fade2)
        .op("is_Fade3_Next", &Player_01_Sc::is_Fade3_Next)
        .op("is_Fade4_Next", &Player_01_Sc::is_Fade4_Next)
        .op("is_Memo", &Player_01_Sc::is_Memo)
        .op("is_List_Sound", &Player_01_Sc::is_List_Sound)
        .op("is_Player_State_num", &Player_01_Sc::is_Player_State_num)
        .op("is_Playaer_Ben", &Player_01_Sc::is_Playaer_Ben)
        .op("is_Left_Move", &Player_01_Sc::is_Left_Move)
        .op("is_Right_Move", &Player_01_Sc::is_Right_Move)
        .op("is_Left_NotMove", &Player_01_Sc::is_Left_NotMove)
        .op("is_Right_NotMove", &Player_01_Sc::is_Right_NotMove)
        .op("is_Up_Move", &Player_01_Sc::is_Up_Move)
        .op("is_Up_Move_Stop", &Player_01_Sc::is_Up_Move_Stop)
        .op("is_Player_Atk", &Player_01_Sc::is_Player_Atk)
        .op("is_Player_Move", &Player_01_Sc::is_Player_Move);

}  // namespace sw
