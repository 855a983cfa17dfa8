#pragma once
// The inventory bar's keeper: finds the four slots on the first frame and stores a taken item
// in the first free one, with everything the slot needs to show and use it later.
#include <array>
#include <string>

#include "engine/assets.h"
#include "engine/components.h"
#include "engine/script.h"

namespace sw {

class Item_Manager : public Script {
 public:
  // The bar's slots by name, in bar order.
  static constexpr std::array<const char*, 4> kSlotNames = {"Item_Slot0", "Item_Slot01", "Item_Slot02",
                                                            "Item_Slot03"};

  // Fields in declared order (the reflection table keeps the same order).
  List<ObjectRef> item_slot;         // the bar's slots; the first four are found on the first frame
  List<Sprite> item_Image;           // element n: the slot picture of item n
  List<ObjectRef> item_UI_list;      // the item view panels (each with a UI image)
  List<Sprite> item_UI_Sprite_list;  // the pictures that item views show
  ComponentRef<Text> Ui_Text;        // the info text of a tapped item
  ObjectRef Player;                  // first frame: the object tagged "Player"

  void onStart() override;

  // Stores item `num` in the first free slot of the bar; a full bar stores nothing.
  void is_item_num(int num, bool Drag, int sound_num1, int sound_num2, int obj_sprite_num,
                   const std::string& Text, int obj_list_num, const std::string& item_info);

  // The first slot of the bar that holds no item, or nullptr when the bar is full. An empty
  // element or one without Drag_Sc is an engine error.
  GameObject* freeSlot() const;
};

}  // namespace sw
