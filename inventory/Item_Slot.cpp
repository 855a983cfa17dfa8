#include "inventory/Item_Slot.h"

#include "engine/reflection.h"
#include "inventory/Drag_Sc.h"
#include "inventory/Item_Manager.h"
#include "inventory/stage_checks.h"
#include "player/Player_Sc.h"

namespace sw {

namespace {
const char* const kBarFullText = "더 이상 아이템을 가질 수 없습니다.";
constexpr int kBarSlots = 4;

bool holdsItem(const ObjectRef& slot) { return slot->component<Drag_Sc>().this_item_Num != 0; }
}  // namespace

void Item_Slot::onCreate() { Player = findWithTag("Player"); }

void Item_Slot::onTap() { is_Item_Get(); }

// Taking does not look at the pickup's own active flag: a puzzle may hand over a hidden one.
void Item_Slot::is_Item_Get() {
  Player_Sc& player = Player->component<Player_Sc>();
  if (!is_Get_Ok) {
    refuseLocked(player);
    return;
  }
  checkCapacity(player);
  if (!is_slot_Ok) {
    player.is_PopUP(kBarFullText);
    return;
  }
  take(player);
}

// The full test stops at the first empty slot, so a short list only fails while its first
// slots are all full.
void Item_Slot::checkCapacity(const Player_Sc& player) {
  const List<ObjectRef>& slots = player.item_slot_list;
  bool allFull = true;
  for (int i = 0; i < kBarSlots && allFull; ++i) allFull = holdsItem(slots[i]);
  if (allFull) is_slot_Ok = false;
  for (const ObjectRef& slot : slots)
    if (!holdsItem(slot)) is_slot_Ok = true;
}

void Item_Slot::take(Player_Sc& player) {
  Item_Manager& manager = player.Item_Manager->component<Item_Manager>();
  // The character's list and the manager's bar should name the same slots. When they do not,
  // the manager may have no room although the character's list has: keep the pickup instead
  // of consuming an item that nothing would store.
  if (!manager.freeSlot()) {
    player.is_PopUP(kBarFullText);
    logError(gameObject().path() + " stays: " + manager.gameObject().path() +
             " has no free slot in item_slot, though Player_Sc.item_slot_list has one");
    return;
  }
  player.is_PopUP(item_name);
  if (this_sound_play_num1 != 0) player.is_SoundPlay(this_sound_play_num1);
  if (this_sound_play_num2 != 0) player.is_SoundPlay2(this_sound_play_num2);
  if (ObjectRef event = item_Get_Event_List[0]) event->SetActive(true);
  gameObject().SetActive(false);
  log("아이템주움");
  manager.is_item_num(item_Number, is_Drag, sound_play_num1, sound_play_num2, Obj_Sprite_num, MomoText1,
                      Obj_list_num, item_info);
  if (is_Key_Item) {
    player.is_Get_KeyItem = true;
    player.is_DoorOpen = true;
  }
}

// A locked pickup always plays its first sound, clip 0 included.
void Item_Slot::refuseLocked(Player_Sc& player) {
  player.is_SoundPlay(this_sound_play_num1);
  player.is_PopUP(Get_Fail_Text);
  if (Pz_Obj) Pz_Obj->SetActive(true);
}

void Item_Slot::showHint(const TriggerArea& other, bool shown) {
  const GameObject& area = other.gameObject();
  if (area.CompareTag("Player") && Hint_Obj) Hint_Obj->SetActive(shown);
  if (area.CompareTag("Player2") && Hint_Obj) Hint_Obj->SetActive(shown);
}

void Item_Slot::onContactEnter(TriggerArea& other) { showHint(other, true); }

void Item_Slot::onContactLeave(TriggerArea& other) { showHint(other, false); }

const Registration itemSlotRegistration =
    ComponentClass<Item_Slot>("Item_Slot")
        .field("Player", &Item_Slot::Player)
        .field("is_Drag", &Item_Slot::is_Drag)
        .field("Hint_Obj", &Item_Slot::Hint_Obj)
        .field("is_slot_Ok", &Item_Slot::is_slot_Ok)
        .field("item_Number", &Item_Slot::item_Number)
        .field("this_sound_play_num1", &Item_Slot::this_sound_play_num1)
        .field("this_sound_play_num2", &Item_Slot::this_sound_play_num2)
        .field("item_name", &Item_Slot::item_name)
        .field("is_Get_Ok", &Item_Slot::is_Get_Ok)
        .field("Get_Fail_Text", &Item_Slot::Get_Fail_Text)
        .field("is_Key_Item", &Item_Slot::is_Key_Item)
        .field("is_Only_Read_Paper", &Item_Slot::is_Only_Read_Paper)
        .field("item_Get_Event_List", &Item_Slot::item_Get_Event_List)
        .field("sound_play_num1", &Item_Slot::sound_play_num1)
        .field("sound_play_num2", &Item_Slot::sound_play_num2)
        .field("Obj_Sprite_num", &Item_Slot::Obj_Sprite_num)
        .field("MomoText1", &Item_Slot::MomoText1)
        .field("Obj_list_num", &Item_Slot::Obj_list_num)
        .field("item_info", &Item_Slot::item_info)
        .field("Pz_Obj", &Item_Slot::Pz_Obj)
        .op("is_Item_Get", &Item_Slot::is_Item_Get)
        .check(inventory_checks::kPickupRule, inventory_checks::checkPickup);

}  // namespace sw
