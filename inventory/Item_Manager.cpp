/*
 * Keeps the inventory bar: the first frame binds the named slot objects into item_slot, and
 * is_item_num later writes a taken item into the first free one. The Drag_Sc record filled here is
 * what the slot reads when it is tapped or dragged. onStart has to come before storing, since it
 * finds the character and the slots.
 */
#include "inventory/Item_Manager.h"

#include "engine/reflection.h"
#include "inventory/Drag_Sc.h"
#include "player/Player_Sc.h"

namespace sw {

namespace {
constexpr int kWeapon = 2;  // the item that enables strikes
}  // namespace

void Item_Manager::onStart() {
  Player = findWithTag("Player");
  // The scene's list already holds the places: they are replaced, never added.
  for (int i = 0; i < static_cast<int>(kSlotNames.size()); ++i) {
    ObjectRef slot = findByName(kSlotNames[static_cast<size_t>(i)]);
    if (!slot) raise(std::string("no active object named ") + kSlotNames[static_cast<size_t>(i)]);
    item_slot[i] = slot;
  }
}

GameObject* Item_Manager::freeSlot() const {
  // List order decides: with the first and third slots held, the second is returned.
  for (const ObjectRef& slot : item_slot)
    if (slot->component<Drag_Sc>().is_item == 0) return &slot.get();
  return nullptr;
}

void Item_Manager::is_item_num(int num, bool Drag, int sound_num1, int sound_num2, int obj_sprite_num,
                               const std::string& Text, int obj_list_num, const std::string& item_info) {
  GameObject* slot = freeSlot();
  if (!slot) return;
  // Comes after the full-bar return, so a weapon that finds no room does not enable strikes.
  if (num == kWeapon) {
    Player_Sc& player = Player->component<Player_Sc>();
    player.is_Have_weapon = true;
    player.Atk_Bt->SetActive(true);
  }
  slot->component<SpriteRenderer>().setSprite(item_Image[num]);
  Drag_Sc& record = slot->component<Drag_Sc>();
  record.this_item_Num = num;
  // Marks the slot as taken for freeSlot; if it stayed 0, the next item would overwrite this one.
  record.is_item = num;
  record.is_Drag = Drag;
  record.sound_play_num1 = sound_num1;
  record.sound_play_num2 = sound_num2;
  record.Obj_Sprite_num = obj_sprite_num;
  record.MomoText1 = Text;
  record.Obj_list_num = obj_list_num;
  record.item_info = item_info;
}

const Registration itemManagerRegistration =
    ComponentClass<Item_Manager>("Item_Manager")
        .field("item_slot", &Item_Manager::item_slot)
        .field("item_Image", &Item_Manager::item_Image)
        .field("item_UI_list", &Item_Manager::item_UI_list)
        .field("item_UI_Sprite_list", &Item_Manager::item_UI_Sprite_list)
        .field("Ui_Text", &Item_Manager::Ui_Text)
        .field("Player", &Item_Manager::Player);

}  // namespace sw
