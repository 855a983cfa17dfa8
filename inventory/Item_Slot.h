#pragma once
// A pickup lying in the stage: a tap (or a puzzle's reward hand-over) takes it into the
// inventory bar; a locked pickup refuses and may open the puzzle that unlocks it.
#include <cstdint>
#include <string>

#include "engine/script.h"

namespace sw {

class Player_Sc;

class Item_Slot : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef Player;         // creation: the object tagged "Player"
  bool is_Drag = false;     // passed to the slot: the item is used by dragging
  ObjectRef Hint_Obj;       // optional: shown while a character is inside the area
  bool is_slot_Ok = false;  // each take attempt: a free slot exists
  int32_t item_Number = 0;
  int32_t this_sound_play_num1 = 0;  // first sound manager on taking (0 none); always when locked
  int32_t this_sound_play_num2 = 0;  // second sound manager on taking; 0 none
  std::string item_name;             // pop-up on taking
  bool is_Get_Ok = false;            // false: locked
  std::string Get_Fail_Text;         // pop-up when locked
  bool is_Key_Item = false;          // taking it sets the key and door flags
  bool is_Only_Read_Paper = false;
  List<ObjectRef> item_Get_Event_List;  // element 0, when set, is shown on taking
  // Passed to the slot record.
  int32_t sound_play_num1 = 0;
  int32_t sound_play_num2 = 0;
  int32_t Obj_Sprite_num = 0;
  std::string MomoText1;
  int32_t Obj_list_num = 0;
  std::string item_info;
  ObjectRef Pz_Obj;  // optional: shown when the locked pickup is tapped

  void onCreate() override;
  void onTap() override;
  void onContactEnter(TriggerArea& other) override;
  void onContactLeave(TriggerArea& other) override;

  // The take attempt, also called by a solved puzzle to hand over its reward.
  void is_Item_Get();

 private:
  void checkCapacity(const Player_Sc& player);
  void take(Player_Sc& player);
  void refuseLocked(Player_Sc& player);
  void showHint(const TriggerArea& other, bool shown);
};

}  // namespace sw
