// What the character does when its trigger area meets another one, by the other area's tag.
#include "engine/animator.h"
#include "player/Player_Sc.h"
#include "player/Up_Down_Obj_Sc.h"
#include "world/Obj_Click_Sc.h"

namespace sw {

namespace {
constexpr float kWallPush = 0.3f;  // units per physics step, not scaled by time
}  // namespace

// ---- Contacts ----

void Player_Sc::onContactEnter(TriggerArea& other) {
  const GameObject& area = other.gameObject();
  if (area.CompareTag("Death")) {
    is_not_Play = true;
    component<Animator>().SetTrigger("is_Dead");
    is_SoundPlay(kDeathSound);
    Game_Over->component<Animator>().SetTrigger("is_Move");
  }
  if (area.CompareTag("KeyPad")) armTapSurface(kKeypadOpen);
  if (area.CompareTag("Ev_Bt")) armTapSurface(kBendOpen);
  if (area.CompareTag("Hint")) Hint_Obj->SetActive(true);
  if (area.CompareTag("F1")) {
    Player_State_Flor = 0;
    log("바닥 닿음");
  }
  if (area.CompareTag("F2")) {
    Player_State_Flor = 1;
    log("2층닿음");
  }
  if (area.CompareTag("Up")) Up_Bt->SetActive(true);
  if (area.CompareTag("Down")) Down_Bt->SetActive(true);
  if (area.CompareTag("is_Dead")) fatalContact();
}

// Walls and low passages push back against the facing, a fixed distance per physics step.
void Player_Sc::onContactStay(TriggerArea& other) {
  const GameObject& area = other.gameObject();
  if (!area.CompareTag("Crawl") && !area.CompareTag("NotMove")) return;
  if (inState(Player_State, {0, 2})) moveBy(-kWallPush, 0);
  if (inState(Player_State, {1, -1})) moveBy(kWallPush, 0);
}

void Player_Sc::onContactLeave(TriggerArea& other) {
  const GameObject& area = other.gameObject();
  Player_State_info.clear();
  // A stage without a tap surface is fine here: only the armed areas need one.
  if (Obj_Manager && Obj_Manager->activeSelf()) Obj_Manager->SetActive(false);
  Hint_Obj->SetActive(false);
  if (area.CompareTag("Up")) {
    if (Player_State_Flor == 1) {
      ObjectRef ladder(area.parent());
      if (!ladder) raise("the \"Up\" area " + area.path() + " has no parent to switch");
      ladder->component<Up_Down_Obj_Sc>().is_Close_Up_Obj();
    }
    leaveLadder();
    Up_Bt->SetActive(false);
  }
  if (area.CompareTag("Down")) {
    leaveLadder();
    Down_Bt->SetActive(false);
  }
}

void Player_Sc::leaveLadder() {
  is_Up_Move_Stop();
  Animator& animator = component<Animator>();
  animator.SetBool("is_Left_Up_Idle", false);
  animator.SetBool("is_Right_Up_Idle", false);
}

}  // namespace sw
