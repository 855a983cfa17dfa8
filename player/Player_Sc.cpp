// The hub's creation, first frame, every-frame step and services; the posture buttons and the
// contacts have their own files.
#include "player/Player_Sc.h"

#include "engine/animator.h"
#include "engine/reflection.h"
#include "flow/Fade_Sc.h"
#include "player/Memo_Sc.h"
#include "player/Sound_Play_Sc.h"
#include "player/Text_Box_Sc.h"

namespace sw {

namespace {
// Goes into speed_Max_Count on creation. A larger number stretches the return from slow motion,
// since each step waits for more frames: three steps of 15 take 45 frames, or 0.75 s at 60 frames
// per second.
constexpr int kRecoveryFrames = 15;  // frames per slow-motion recovery step
}  // namespace

// Prepares what the later callbacks and services rely on: the slow-motion values and the screen,
// then the objects found by tag. The sound services use their references without a test, so a
// stage that calls is_SoundPlay3, for example, needs an object tagged "Sound_Manager3" that
// carries a Sound_Play_Sc.
void Player_Sc::onCreate() {
  im_Atk = false;
  // Recovery is driven by onUpdate, so it stops with the character that runs it. Setting the scale
  // here keeps an unfinished slow motion from carrying over into this character's play.
  setTimeScale(1);
  // Replaces any value the reflected field was given before, so the recovery pace comes from the
  // constant and not from stage data.
  speed_Max_Count = kRecoveryFrames;
  useReferenceScreen();
  // Called after useReferenceScreen so that the fit is the last setting applied; in the other
  // order the reference size would come last.
  fitScreenToDeviceWidth();
  keepScreenOn();
  Sound_Manager = findWithTag("Sound_Manager");
  // Separate sound objects let the same number stand for different sounds: is_SoundPlay(2) and
  // is_SoundPlay2(2) go to the components of differently tagged objects.
  Sound_Manager2 = findWithTag("Sound_Manager2");
  Sound_Manager3 = findWithTag("Sound_Manager3");
  BGM_Manager = findWithTag("Bgm_Manager");
  Item_Manager = findWithTag("Item_Manager");
  Obj_Manager = findWithTag("Obj_Manager");
  // Unlike the lookups around it, this one keeps a second character that is already assigned and
  // searches by tag only when the reference is empty. Without the test, that assignment would be
  // overwritten.
  if (!Sub_Palyer) Sub_Palyer = findWithTag("Player2");
  Game_Over = findWithTag("Game_Over");
}

// Hint_Obj and PopUp are not looked up in onCreate, so both must be assigned before the first
// frame.
void Player_Sc::onStart() {
  Hint_Obj->SetActive(false);
  PopUp->SetActive(true);
  // Stage_Comm is handed over once the pop-up object is active, so the SetActive call has to stay
  // first.
  is_PopUP(Stage_Comm);
  // A state set before the first frame is lost here, and the posture step starts from 0. Code that
  // wants another starting posture has to set it after this point.
  Player_State = 0;
}

void Player_Sc::onUpdate() {
  // The flag skips the posture step but leaves Player_State alone: a character frozen in state 2
  // goes on with step 2 once the flag is cleared, unless the state was changed meanwhile.
  if (!is_not_Play) is_Player_Move(Player_State);
  // Runs whether or not the character is frozen. Inside the test above, a slowed time scale would
  // not recover for as long as is_not_Play is set.
  recoverFromSlowMotion();
}

// ---- Services beyond the shared ones (character_hub.cpp) ----

void Player_Sc::is_SoundPlay(int num) { Sound_Manager->component<Sound_Play_Sc>().is_Play(num); }
// The number is passed on unchecked, so the caller has to give one that the component on
// Sound_Manager2 can play.
void Player_Sc::is_SoundPlay2(int num) { Sound_Manager2->component<Sound_Play_Sc>().is_Play(num); }
void Player_Sc::is_SoundPlay3(int num) { Sound_Manager3->component<Sound_Play_Sc>().is_Play(num); }
// Sets the trigger and returns without waiting for the animation, so the caller's next lines do
// not run after the fade has finished. The animator needs a trigger with exactly this name.
void Player_Sc::is_Fade6() { Fade->component<Animator>().SetTrigger("is_Move6"); }

// The compiler checks the member pointers but not the strings, so a renamed member keeps its old
// name in the table until the string is changed too. Spellings such as "Sub_Palyer" and "HIt_Obj"
// have to be matched as they stand by whatever looks them up. onCreate, onStart and onUpdate have
// no entry here.
const Registration playerRegistration = ComponentClass<Player_Sc>("Player_Sc")
                                            .field("Player_State", &Player_Sc::Player_State)
                                            .field("Player_State_Flor", &Player_Sc::Player_State_Flor)
                                            .field("Player_State_info", &Player_Sc::Player_State_info)
                                            .field("Hint_Obj", &Player_Sc::Hint_Obj)
                                            .field("Obj_Manager", &Player_Sc::Obj_Manager)
                                            .field("Fade", &Player_Sc::Fade)
                                            .field("PopUp", &Player_Sc::PopUp)
                                            .field("Item_Manager", &Player_Sc::Item_Manager)
                                            .field("Sound_Manager", &Player_Sc::Sound_Manager)
                                            .field("Sound_Manager2", &Player_Sc::Sound_Manager2)
                                            .field("Sound_Manager3", &Player_Sc::Sound_Manager3)
                                            .field("BGM_Manager", &Player_Sc::BGM_Manager)
                                            .field("Stage_Comm", &Player_Sc::Stage_Comm)
                                            .field("Stage_Comm2", &Player_Sc::Stage_Comm2)
                                            .field("Stage_Comm3", &Player_Sc::Stage_Comm3)
                                            .field("Move_Obj", &Player_Sc::Move_Obj)
                                            .field("is_DoorOpen", &Player_Sc::is_DoorOpen)
                                            .field("Audio_List", &Player_Sc::Audio_List)
                                            .field("im_Hit_Sound", &Player_Sc::im_Hit_Sound)
                                            .field("is_Have_weapon", &Player_Sc::is_Have_weapon)
                                            .field("HIt_Obj", &Player_Sc::HIt_Obj)
                                            .field("Nose_Img", &Player_Sc::Nose_Img)
                                            .field("this_Stage_num", &Player_Sc::this_Stage_num)
                                            .field("Time_speed", &Player_Sc::Time_speed)
                                            .field("Time_Max_speed", &Player_Sc::Time_Max_speed)
                                            .field("speed_count", &Player_Sc::speed_count)
                                            .field("speed_Max_Count", &Player_Sc::speed_Max_Count)
                                            .field("im_Atk", &Player_Sc::im_Atk)
                                            .field("is_Player_Not_Dead", &Player_Sc::is_Player_Not_Dead)
                                            .field("memo", &Player_Sc::memo)
                                            .field("Door", &Player_Sc::Door)
                                            .field("ChaDan", &Player_Sc::ChaDan)
                                            .field("is_Dream", &Player_Sc::is_Dream)
                                            .field("is_Dream_Evnet", &Player_Sc::is_Dream_Evnet)
                                            .field("Break_Alcol", &Player_Sc::Break_Alcol)
                                            .field("Kill_Boss", &Player_Sc::Kill_Boss)
                                            .field("Option_Obj", &Player_Sc::Option_Obj)
                                            .field("Sub_Palyer", &Player_Sc::Sub_Palyer)
                                            .field("item_slot_list", &Player_Sc::item_slot_list)
                                            .field("Atk_Bt", &Player_Sc::Atk_Bt)
                                            .field("Up_Bt", &Player_Sc::Up_Bt)
                                            .field("Down_Bt", &Player_Sc::Down_Bt)
                                            .field("is_not_Play", &Player_Sc::is_not_Play)
                                            .field("is_Get_KeyItem", &Player_Sc::is_Get_KeyItem)
                                            .field("is_BGM_Num", &Player_Sc::is_BGM_Num)
                                            .field("Game_Over", &Player_Sc::Game_Over)
                                            .field("player_Speed", &Player_Sc::player_Speed)
                                            .op("is_PopUP", &Player_Sc::is_PopUP)
                                            .op("is_SoundPlay", &Player_Sc::is_SoundPlay)
                                            .op("is_SoundPlay2", &Player_Sc::is_SoundPlay2)
                                            .op("is_SoundPlay3", &Player_Sc::is_SoundPlay3)
                                            .op("is_BGM_Play", &Player_Sc::is_BGM_Play)
                                            .op("is_Fade", &Player_Sc::is_Fade)
                                            .op("is_Fade2", &Player_Sc::is_Fade2)
                                            .op("is_Fade3_Next", &Player_Sc::is_Fade3_Next)
                                            .op("is_Fade4_Next", &Player_Sc::is_Fade4_Next)
                                            .op("is_Fade6", &Player_Sc::is_Fade6)
                                            .op("is_Memo", &Player_Sc::is_Memo)
                                            .op("is_List_Sound", &Player_Sc::is_List_Sound)
                                            .op("is_Player_State_num", &Player_Sc::is_Player_State_num)
                                            .op("is_Playaer_Ben", &Player_Sc::is_Playaer_Ben)
                                            .op("is_Left_Move", &Player_Sc::is_Left_Move)
                                            .op("is_Right_Move", &Player_Sc::is_Right_Move)
                                            .op("is_Left_NotMove", &Player_Sc::is_Left_NotMove)
                                            .op("is_Right_NotMove", &Player_Sc::is_Right_NotMove)
                                            .op("is_Up_Move", &Player_Sc::is_Up_Move)
                                            .op("is_Down_Move", &Player_Sc::is_Down_Move)
                                            .op("is_Up_Move_Stop", &Player_Sc::is_Up_Move_Stop)
                                            .op("is_Player_Atk", &Player_Sc::is_Player_Atk)
                                            .op("is_Player_Move", &Player_Sc::is_Player_Move);

}  // namespace sw
