#pragma once
// The stages' general event object: a door, a note, a sign, a switch or a prop, depending only
// on its field values. Taps select their behaviour by Obj_Num, contacts by Event_num; the public
// operations are bound to the stage's buttons and animation events.
#include <string>

#include "engine/assets.h"
#include "engine/components.h"
#include "engine/script.h"

namespace sw {

class Player_Sc;
class Sound_Play_Sc;
class Drag_Sc;

class Event_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  bool is_Cannot_Sand_Item = false;  // dragged inventory slots are ignored
  bool is_Not_Anim_Event = false;    // item use: true the switch variant, false the animation one
  ObjectRef Player;                  // creation: the object tagged "Player"
  List<ObjectRef> Evnt_Obj_List;     // the targets; may be empty
  int32_t Evnt_Obj_List_num = 0;     // the selected target
  int32_t play_Sound_num = 0;        // first sound manager, on a tap; 0 none
  int32_t play_Sound_num2 = 0;       // second sound manager, taps and contacts
  int32_t play_Sound_num3 = 0;       // first sound manager, when the accepted item is used
  std::string Event_Anim_Text_0;
  std::string Event_Anim_Text;
  std::string Event_Anim_Text2;
  std::string Event_PopUp_Text;
  Sprite Event_PopUp_Image;
  bool is_Hint_Obj = false;  // the hint marker shows while the character is inside
  bool is_Sp_Obj = false;    // enables is_Event_Set_Active_Close and ..._Close2
  int32_t Obj_Num = 0;       // tap kind: -2, 0, 1, 2, 3
  int32_t Event_num = 0;     // contact kind: 3, 4, 5, 6, -1, 1, 99, 98, -2
  int32_t this_Key_Item_Number = 0;
  std::string this_Key_Item_Use_Text;
  int32_t is_GetItem = 0;
  ObjectRef Item_Manager;          // creation: the object tagged "Item_Manager"
  ComponentRef<TriggerArea> name;  // the other area of the latest contact
  List<bool> is_Ok_List;           // element 0: this lock's state for the three-lock check
  ObjectRef Obj_manager;
  ComponentRef<Player_Sc> playerSc;            // creation: Player's Player_Sc
  ObjectRef image_PopUp;                       // carries the UI image that shows Event_PopUp_Image
  ComponentRef<Sound_Play_Sc> sound_Manager2;  // creation: the "Sound_Manager2" clip list
  ObjectRef cameraaaa;
  ObjectRef player_cameraaaa;
  int32_t ev_num = 0;  // creation: 1; the number is_rand_text writes on the sign
  ObjectRef Event_On_Obj1;
  ObjectRef Event_On_Obj2;
  bool is_Use_Item_Del = false;  // item use empties the slot

  void onCreate() override;
  void onTap() override;
  bool answersTap() const override;
  // The contact rules (enter and leave) live in Event_Sc_contact.cpp.
  void onContactEnter(TriggerArea& other) override;
  void onContactLeave(TriggerArea& other) override;

  // Operations for buttons and animation events (the tap and the contacts call some of them).
  void is_player_ben();
  void is_Event_ANim_Start(int num, const std::string& text);
  void is_Event_Set_Active(int num);
  void is_Event_Set_Active_Close(int num);
  void is_Event_Set_Active_Close2(int num);
  void is_Event_Set_Active_All();
  void is_Event_Active_Text(int num, const std::string& text);
  void is_Sound_Play(int num);
  void is_Sound2_Play(int num);
  void is_BGM_Play(int num);
  void is_PopUP(const std::string& text);
  void is_Event_Fade();
  void is_Event_Fade2();
  void is_Anim_event_On_Off(int num);
  void is_Player_Door_On_Off2(int num);
  void is_rand_text(int num);

 private:
  void showStep();
  void tapDoor();
  void tapShow();
  void tapAnimate();
  void tapMessage();
  GameObject& target(int index);
  // Contact rules (Event_Sc_contact.cpp).
  void arrivalRules(bool first, bool second);
  void oneShotRules(bool first, bool second);
  void useItem(TriggerArea& slot);
  void useItemSwitch(Drag_Sc& slot);
  void useItemAnimation(Drag_Sc& slot);
};

// Sounds of the second manager that every door plays.
inline constexpr int kDoorOpenSound = 7;
inline constexpr int kDoorLockedSound = 5;
// The sign's sound on the first manager.
inline constexpr int kSignSound = 5;

// Tap kinds (Obj_Num).
inline constexpr int kTapDoor = -2;
inline constexpr int kTapShow = 0;
inline constexpr int kTapAnimate = 1;
inline constexpr int kTapMessage = 2;
inline constexpr int kTapMessageToo = 3;

}  // namespace sw
