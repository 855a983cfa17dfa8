#pragma once
// One slot of the inventory bar: the held item's record, the view of a look-only item on a
// tap, and the drag of a usable item over the stage (back home on release).
#include <cstdint>
#include <string>

#include "engine/assets.h"
#include "engine/math.h"
#include "engine/script.h"

namespace sw {

class Item_Manager;
class Player_Sc;

class Drag_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  float distance = 10.0f;  // depth in front of the camera at which a dragged slot follows the finger
  Vec3 Old_Pos;            // creation: the local position, the slot's home in the bar
  Vec3 Old_Pos2;           // creation: (0, 0, 7)
  ObjectRef Cameraa;
  int32_t is_item = 0;          // the held item number as the manager tests it; 0 free
  bool is_Drag = false;         // true: the item is dragged to be used; false: a tap shows it
  int32_t this_item_Num = 0;    // the held item number; 0 empty
  int32_t sound_play_num1 = 0;  // first sound manager on a tap; 0 none
  int32_t sound_play_num2 = 0;  // second sound manager on a tap; 0 none
  int32_t Obj_Sprite_num = 0;   // the view picture in the manager's item_UI_Sprite_list
  std::string MomoText1;        // pop-up text on a tap; empty none
  Sprite Obj_Sprite;            // the view picture last shown
  int32_t Obj_list_num = 0;     // the view panel in the manager's item_UI_list
  std::string item_info;        // the manager's info text on a tap; empty leaves it
  ObjectRef Player;
  ComponentRef<Player_Sc> player_Sccc;
  ComponentRef<Item_Manager> item_Managerr;

  void onCreate() override;
  void onTap() override;
  void onDrag() override;
  void onRelease() override;

  // Empties the slot and puts it back in its place in the bar.
  void item_Reset();
  void is_Active_Obj(ObjectRef obj);
};

}  // namespace sw
