// `stairwell check` rules for the inventory bar, the pickups and the event objects' contact rules:
// the data that would otherwise fail only when a player walks into it or drags an item onto it.
#include <string>

#include "engine/animator.h"
#include "engine/checks.h"
#include "engine/components.h"
#include "engine/scene.h"
#include "inventory/Drag_Sc.h"
#include "inventory/Item_Manager.h"
#include "inventory/Item_Slot.h"
#include "inventory/stage_checks.h"
#include "player/Player_Sc.h"
#include "world/Event_Sc.h"

namespace sw::inventory_checks {

namespace {

std::string slotLabel(int index) { return "slot " + std::to_string(index); }

// A bar slot must carry what storing, showing and dragging an item use, and be created after
// the character, whose creation finds the manager that the slot's creation reads.
void checkSlotObject(const GameObject& slot, const GameObject* player, const CheckContext& c) {
  // The tests are independent, so one slot can report several problems in a single run.
  if (!slot.tryComponent<Drag_Sc>()) c.problem({slot, "Drag_Sc"}, "the bar slot has no Drag_Sc");
  if (!slot.tryComponent<SpriteRenderer>())
    c.problem({slot, "SpriteRenderer"}, "the bar slot has no sprite renderer for the item's picture");
  if (!slot.tryComponent<TriggerArea>())
    c.problem({slot, "TriggerArea"}, "the bar slot has no trigger area to reach event objects");
  if (!slot.CompareTag("Item")) c.problem({slot}, "the bar slot is not tagged \"Item\"");
  // A lower order means earlier in the scene. Without a character there is nothing to compare, so
  // the test is skipped.
  if (player && slot.order < player->order)
    c.problem({slot, "Drag_Sc"}, "the bar slot comes before the character " + player->path() +
                                     " in the scene, so its creation cannot find the manager");
}

// The manager fills its bar by name; the character's list is what the pickups test for room.
// When the two disagree, a pickup can find room that the manager has not.
}  // namespace

// Checks the manager first, then its list and the character's list, and finally each named slot
// against both. Only a missing manager ends the check early; other problems are reported and the
// rest still runs.
void checkInventoryBar(CheckContext& c) {
  const Scene& scene = c.scene();
  Item_Manager* manager = c.first<Item_Manager>();
  Player_Sc* player = c.first<Player_Sc>();
  if (!manager) {
    // Without a manager, a stage is reported only if it has a pickup, and the first one found
    // stands for them all.
    if (Item_Slot* pickup = c.first<Item_Slot>())
      c.problem({pickup->gameObject(), "Item_Slot"}, "a pickup in a stage without an Item_Manager");
    return;
  }
  const GameObject& managerObject = manager->gameObject();
  if (!managerObject.CompareTag("Item_Manager"))
    c.problem({managerObject, "Item_Manager"}, "not tagged \"Item_Manager\": the character cannot find it");
  const int barSize = static_cast<int>(Item_Manager::kSlotNames.size());
  // Extra places are accepted, because onStart replaces only the first ones; with fewer, its index
  // would run past the list.
  if (manager->item_slot.Count() < barSize)
    c.problem({managerObject, "Item_Manager", "item_slot"},
              "holds " + std::to_string(manager->item_slot.Count()) + " places; the bar needs " +
                  std::to_string(barSize));
  const GameObject* playerObject = player ? &player->gameObject() : nullptr;
  // This list must match exactly, unlike the manager's, because the pickups' room test walks all
  // of it: a fifth free slot would count as room that the bar lacks.
  if (player && player->item_slot_list.Count() != barSize)
    c.problem({*playerObject, "Player_Sc", "item_slot_list"},
              "holds " + std::to_string(player->item_slot_list.Count()) + " slots; the bar has " +
                  std::to_string(barSize));
  for (int i = 0; i < barSize; ++i) {
    const std::string slotName = Item_Manager::kSlotNames[static_cast<size_t>(i)];
    // Looks the slot up by name, as the manager's onStart does, so a failure here predicts the
    // error raised there.
    GameObject* slot = scene.findByName(slotName);
    if (!slot) {
      c.problem({managerObject, "Item_Manager", "item_slot"}, "no active object named " + slotName);
      continue;
    }
    checkSlotObject(*slot, playerObject, c);
    // The wrong length is already reported above. With three entries, slots 0 to 2 are compared
    // and slot 3 is skipped, which also keeps the index below in range.
    if (!player || i >= player->item_slot_list.Count()) continue;
    // Compares object and position, so the right four slots in a different order are reported too.
    if (player->item_slot_list.items()[static_cast<size_t>(i)].tryGet() != slot)
      c.problem({*playerObject, "Player_Sc", "item_slot_list"},
                slotLabel(i) + " is not " + slot->path() + ", which the manager's bar holds there");
  }
}

namespace {

// What taking a pickup and tapping its item in the bar will look up.
void checkPickup(const GameObject& object, const Item_Slot& pickup, const Item_Manager* manager,
                 const CheckContext& c) {
  // Item_Slot::take reads element 0 without testing the length. An element that is present but
  // unset is fine, because take checks it before showing it.
  if (pickup.item_Get_Event_List.empty())
    c.problem({object, "Item_Slot", "item_Get_Event_List"},
              "empty: taking the pickup fails after its pop-up");
  if (!manager) return;
  const int num = pickup.item_Number;
  // The item number is itself the picture index: with five pictures, 0 to 4 pass and 5 is
  // reported. The empty-picture test hangs on the else because it may index the list only once the
  // range holds.
  if (num < 0 || num >= manager->item_Image.Count())
    c.problem({object, "Item_Slot", "item_Number"},
              "item " + std::to_string(num) + " has no picture in " + manager->gameObject().path() +
                  " item_Image (" + std::to_string(manager->item_Image.Count()) + " pictures)");
  else if (manager->item_Image.items()[static_cast<size_t>(num)].empty())
    c.problem({object, "Item_Slot", "item_Number"},
              "item " + std::to_string(num) + " has an empty picture in item_Image");
  // Drag_Sc::onTap ignores items that are dragged, so their view picture and panel numbers are not
  // looked up and may hold anything.
  if (pickup.is_Drag) return;
  if (pickup.Obj_Sprite_num < 0 || pickup.Obj_Sprite_num >= manager->item_UI_Sprite_list.Count())
    c.problem({object, "Item_Slot", "Obj_Sprite_num"},
              std::to_string(pickup.Obj_Sprite_num) + " is outside the manager's item_UI_Sprite_list");
  if (pickup.Obj_list_num < 0 || pickup.Obj_list_num >= manager->item_UI_list.Count()) {
    c.problem({object, "Item_Slot", "Obj_list_num"},
              std::to_string(pickup.Obj_list_num) + " is outside the manager's item_UI_list");
    // The panel lookup below indexes the list with this number, so it must not run when the number
    // is out of range.
    return;
  }
  const GameObject* panel = manager->item_UI_list.items()[static_cast<size_t>(pickup.Obj_list_num)].tryGet();
  if (!panel || !panel->tryComponent<Image>())
    c.problem({object, "Item_Slot", "Obj_list_num"}, "the item view panel has no UI image");
}

}  // namespace

// Finds the manager for the overload above. When there is none, only the event list is checked
// here, and checkInventoryBar reports the missing manager.
void checkPickup(CheckContext& c, const GameObject& object, const Item_Slot& pickup) {
  checkPickup(object, pickup, c.first<Item_Manager>(), c);
}

namespace {

// A target that a contact rule fires a trigger on must carry an animation controller.
void needAnimator(const GameObject& object, const Event_Sc& ev, int index, const std::string& why,
                  const CheckContext& c) {
  const std::string field = "Evnt_Obj_List";
  // Range, then presence, then animator: each test relies on the one before it, so a target gets
  // at most one report, with the caller's reason in brackets.
  if (index < 0 || index >= ev.Evnt_Obj_List.Count()) {
    c.problem({object, "Event_Sc", field}, "no target " + std::to_string(index) + " (" + why + ")");
    return;
  }
  const GameObject* target = ev.Evnt_Obj_List.items()[static_cast<size_t>(index)].tryGet();
  if (!target) {
    c.problem({object, "Event_Sc", field}, "target " + std::to_string(index) + " is empty (" + why + ")");
    return;
  }
  if (!target->tryComponent<Animator>())
    c.problem({object, "Event_Sc", field},
              "target " + std::to_string(index) + " " + target->path() + " has no animator (" + why + ")");
}

// Kinds 4 (second character), 5 and 6 read target 0 even when it is left empty.
void checkFirstTargetKinds(const GameObject& object, const Event_Sc& ev, bool hasSecondCharacter,
                           const CheckContext& c) {
  // Kind 4 counts only in a stage that has an object tagged "Player2"; kinds 5 and 6 count in any
  // stage.
  const bool readsTargetZero =
      ev.Event_num == 5 || ev.Event_num == 6 || (ev.Event_num == 4 && hasSecondCharacter);
  if (!readsTargetZero) return;
  if (ev.Evnt_Obj_List.empty()) {
    c.problem({object, "Event_Sc", "Evnt_Obj_List"},
              "contact kind " + std::to_string(ev.Event_num) + " needs a target 0");
    return;
  }
  // Kind 4 needs the animator whatever the text holds, while kinds 5 and 6 need it only when
  // Event_Anim_Text_0 is set. An unset target 0 is passed over here, so needAnimator's
  // empty-target report is not reached.
  const bool fires = ev.Event_num == 4 || !ev.Event_Anim_Text_0.empty();
  if (fires && ev.Evnt_Obj_List.items()[0])
    needAnimator(object, ev, 0, "contact kind " + std::to_string(ev.Event_num), c);
}

void checkItemUse(const GameObject& object, const Event_Sc& ev, const CheckContext& c) {
  // Key item number 0 means the object takes no item, matching the slots, where 0 is empty.
  if (ev.is_Cannot_Sand_Item || ev.this_Key_Item_Number == 0) return;
  if (ev.is_Not_Anim_Event) {
    if (!ev.Event_On_Obj1) c.problem({object, "Event_Sc", "Event_On_Obj1"}, "the switch use needs it");
    if (!ev.Event_On_Obj2) c.problem({object, "Event_Sc", "Event_On_Obj2"}, "the switch use needs it");
    // The switch use works on its two objects instead of the target list, so the animator tests
    // below do not apply to it.
    return;
  }
  const int count = ev.Evnt_Obj_List.Count();
  // Only targets the list holds are tested: an empty list passes, a single entry has target 0
  // checked, and entries after the second are not looked at. An entry that is present but unset is
  // reported.
  if (count >= 1) needAnimator(object, ev, 0, "item use", c);
  if (count >= 2) needAnimator(object, ev, 1, "item use", c);
}

}  // namespace

void checkEventContacts(CheckContext& c, const GameObject& object, const Event_Sc& ev) {
  // This concerns the object's own animator, apart from its targets. A kind 4 object can therefore
  // be reported here and again for target 0.
  if ((ev.Event_num == 3 || ev.Event_num == 4) && !object.tryComponent<Animator>())
    c.problem({object, "Animator"},
              "contact kind " + std::to_string(ev.Event_num) + " animates the object itself");
  checkFirstTargetKinds(object, ev, c.hasObjectTagged("Player2"), c);
  // The target number comes from the stage data, so needAnimator's range test matters here: with
  // two targets, number 2 is reported as missing.
  if (ev.Obj_Num == 2 && !ev.Event_Anim_Text.empty())
    needAnimator(object, ev, ev.Evnt_Obj_List_num, "the fade on arrival", c);
  checkItemUse(object, ev, c);
}

namespace {
// Registration happens as a side effect of initialising this constant; the comma drops the call's
// result and stores true. Only the bar rule is registered here, while checkPickup is attached in
// Item_Slot's reflection table.
const bool registered = (registerStageRule(kBarRule, checkInventoryBar), true);
}  // namespace

}  // namespace sw::inventory_checks
