// The contact half of the event object: characters and dragged inventory slots entering and
// leaving its trigger area. Every entry runs all its rules in one pass, in a fixed order; a
// rule that hides the object does not stop the ones after it.
#include "engine/animator.h"
#include "inventory/Drag_Sc.h"
#include "player/Player_Sc.h"
#include "world/Event_Sc.h"

namespace sw {

namespace {
// Contact kinds (Event_num).
constexpr int kArriveAndStay = 3;
constexpr int kArriveAndVanish = 4;
constexpr int kAnimateFirstAndVanish = 5;
constexpr int kAnimateFirstEveryTime = 6;
constexpr int kMessageForBoth = -1;
constexpr int kShowSelected = 1;
constexpr int kShowAll = 99;
constexpr int kHideAll = 98;
constexpr int kKeyDoor = -2;
// The tap kind that also fades when the character walks in.
constexpr int kFadeOnArrival = 2;

constexpr int kKeyItem = 1;
constexpr int kKeyDoorSound = 7;  // second sound manager
constexpr int kMessageSound = 1;  // first sound manager

const char* const kFirstInside = "is_Player1";
const char* const kSecondInside = "is_Player2";

void popUpIfSet(Player_Sc& player, const std::string& text) {
  if (!text.empty()) player.is_PopUP(text);
}

void secondSoundIfSet(Player_Sc& player, int num) {
  if (num != 0) player.is_SoundPlay2(num);
}

// Kinds 3 and 4: text, sound and the object's own animation, with the presence boolean.
void arriveOnOwnController(Event_Sc& ev, const std::string& trigger, const char* presence) {
  ev.playerSc->is_PopUP(ev.Event_PopUp_Text);
  ev.playerSc->is_SoundPlay2(ev.play_Sound_num2);
  Animator& animator = ev.gameObject().component<Animator>();
  animator.SetTrigger(trigger);
  animator.SetBool(presence, true);
}

void leaveOwnController(Event_Sc& ev, const char* presence) {
  Animator& animator = ev.gameObject().component<Animator>();
  animator.SetBool(presence, false);
  animator.SetTrigger(ev.Event_Anim_Text2);
}
}  // namespace

void Event_Sc::onContactEnter(TriggerArea& other) {
  name = other;
  const GameObject& area = other.gameObject();
  const bool first = area.CompareTag("Player");
  const bool second = area.CompareTag("Player2");
  if (first && is_Hint_Obj) playerSc->Hint_Obj->SetActive(true);
  arrivalRules(first, second);
  oneShotRules(first, second);
  if (first && Obj_Num == kFadeOnArrival) {
    playerSc->is_Fade6();
    if (!Event_Anim_Text.empty()) target(Evnt_Obj_List_num).component<Animator>().SetTrigger(Event_Anim_Text);
  }
  if (area.CompareTag("Item") && !is_Cannot_Sand_Item) useItem(other);
}

// Kinds 3 to 6: animations on arrival. Target 0 must exist for kinds 5 and 6 even when it is
// left empty or no trigger is named.
void Event_Sc::arrivalRules(bool first, bool second) {
  if (Event_num == kArriveAndStay && first) arriveOnOwnController(*this, Event_Anim_Text, kFirstInside);
  if (Event_num == kArriveAndStay && second) arriveOnOwnController(*this, Event_Anim_Text_0, kSecondInside);
  if (Event_num == kArriveAndVanish && first) {
    arriveOnOwnController(*this, Event_Anim_Text, kFirstInside);
    gameObject().SetActive(false);
  }
  if (Event_num == kArriveAndVanish && second) {
    popUpIfSet(*playerSc, Event_PopUp_Text);
    secondSoundIfSet(*playerSc, play_Sound_num2);
    if (ObjectRef firstTarget = Evnt_Obj_List[0])
      firstTarget->component<Animator>().SetTrigger(Event_Anim_Text_0);
    gameObject().SetActive(false);
  }
  if (Event_num == kAnimateFirstAndVanish && (first || second)) {
    popUpIfSet(*playerSc, Event_PopUp_Text);
    secondSoundIfSet(*playerSc, play_Sound_num2);
    ObjectRef firstTarget = Evnt_Obj_List[0];
    if (firstTarget && !Event_Anim_Text_0.empty()) {
      Animator& animator = firstTarget->component<Animator>();
      // The first character restarts a trigger that may still be pending.
      if (first) animator.ResetTrigger(Event_Anim_Text_0);
      animator.SetTrigger(Event_Anim_Text_0);
    }
    gameObject().SetActive(false);
    if (first) log("ddd");
  }
  if (Event_num == kAnimateFirstEveryTime && first) {
    ObjectRef firstTarget = Evnt_Obj_List[0];
    if (firstTarget && !Event_Anim_Text_0.empty())
      firstTarget->component<Animator>().SetTrigger(Event_Anim_Text_0);
    log("사다리이벤트");
  }
}

// Kinds -1, 1, 99 and 98: a message once, then the object is gone. Only -1 answers the second
// character.
void Event_Sc::oneShotRules(bool first, bool second) {
  if (Event_num == kMessageForBoth && (first || second)) {
    playerSc->is_PopUP(Event_PopUp_Text);
    playerSc->is_SoundPlay(kMessageSound);
    gameObject().SetActive(false);
  }
  if (!first) return;
  if (Event_num == kShowSelected) {
    popUpIfSet(*playerSc, Event_PopUp_Text);
    secondSoundIfSet(*playerSc, play_Sound_num2);
    if (!Evnt_Obj_List.empty()) target(Evnt_Obj_List_num).SetActive(true);
    gameObject().SetActive(false);
  }
  if (Event_num == kShowAll) {
    popUpIfSet(*playerSc, Event_PopUp_Text);
    playerSc->is_SoundPlay(kMessageSound);
    if (!Evnt_Obj_List.empty()) is_Event_Set_Active_All();
    gameObject().SetActive(false);
  }
  if (Event_num == kHideAll) {
    popUpIfSet(*playerSc, Event_PopUp_Text);
    playerSc->is_SoundPlay(kMessageSound);
    for (int i = 0; i < Evnt_Obj_List.Count(); ++i) target(i).SetActive(false);
    gameObject().SetActive(false);
  }
}

void Event_Sc::useItem(TriggerArea& slot) {
  Drag_Sc& record = slot.gameObject().component<Drag_Sc>();
  if (is_Not_Anim_Event)
    useItemSwitch(record);
  else
    useItemAnimation(record);
}

// Runs once: the object's own area is switched off, so no slot reaches it again.
void Event_Sc::useItemSwitch(Drag_Sc& slot) {
  if (slot.this_item_Num != this_Key_Item_Number) return;
  if (is_Use_Item_Del) slot.item_Reset();
  playerSc->is_PopUP(this_Key_Item_Use_Text);
  playerSc->is_SoundPlay(play_Sound_num3);
  component<TriggerArea>().setEnabled(false);
  Event_On_Obj1->SetActive(false);
  Event_On_Obj2->SetActive(true);
  playerSc->is_DoorOpen = true;
  log("일단 아이템 썼어");
}

// Can run again on every new entry of a matching slot; the item goes last, if at all.
void Event_Sc::useItemAnimation(Drag_Sc& slot) {
  const int num = slot.this_item_Num;
  if (num == kKeyItem && Event_num == kKeyDoor) {
    playerSc->is_PopUP("열쇠로 문을 열었다.");
    playerSc->is_SoundPlay2(kKeyDoorSound);
    playerSc->is_Fade3_Next();
    log("일단 열쇠 썼어");
  }
  if (num != this_Key_Item_Number) return;
  if (Evnt_Obj_List.empty()) {
    playerSc->is_PopUP(this_Key_Item_Use_Text);
    playerSc->is_SoundPlay(play_Sound_num3);
    playerSc->is_Fade3_Next();
  } else {
    target(0).component<Animator>().SetTrigger(Event_Anim_Text);
    if (Evnt_Obj_List.Count() >= 2) target(1).component<Animator>().SetTrigger(Event_Anim_Text);
    if (Event_On_Obj1) Event_On_Obj1->SetActive(true);
    if (Event_On_Obj2) Event_On_Obj2->SetActive(true);
    playerSc->is_PopUP(this_Key_Item_Use_Text);
    playerSc->is_SoundPlay(play_Sound_num3);
  }
  if (is_Use_Item_Del) slot.item_Reset();
  log("일단 아이템 썼어");
}

void Event_Sc::onContactLeave(TriggerArea& other) {
  const GameObject& area = other.gameObject();
  const bool first = area.CompareTag("Player");
  const bool second = area.CompareTag("Player2");
  if (first && is_Hint_Obj) playerSc->Hint_Obj->SetActive(false);
  if (first && Event_num == kArriveAndStay) leaveOwnController(*this, kFirstInside);
  if (second && Event_num == kArriveAndStay) leaveOwnController(*this, kSecondInside);
}

}  // namespace sw
