// The alternate controller's buttons, its every-frame posture step and its contacts.
#include "engine/animator.h"
#include "player/Player_01_Sc.h"
#include "world/Obj_Click_Sc.h"

namespace sw {

namespace {
constexpr float kWalkSpeed = 3.0f;   // units per second
constexpr float kClimbSpeed = 1.0f;  // units per second
}  // namespace

bool Player_01_Sc::inState(int32_t state, std::initializer_list<int32_t> states) {
  for (int32_t s : states)
    if (state == s) return true;
  return false;
}

void Player_01_Sc::moveBy(float x, float y) {
  gameObject().setPosition(gameObject().position() + Vec3{x, y, 0});
}

// ---- Buttons ----

// A walk is not started again in its own state.
void Player_01_Sc::is_Left_Move() {
  if (!inState(Player_State, {-1, 0, 2})) return;
  is_Right_NotMove();
  component<Animator>().SetBool("is_Left_Wk", true);
  Player_State = 1;
}

void Player_01_Sc::is_Right_Move() {
  if (!inState(Player_State, {-1, 0, 1})) return;
  is_Left_NotMove();
  component<Animator>().SetBool("is_Right_Wk", true);
  Player_State = 2;
}

void Player_01_Sc::is_Left_NotMove() {
  if (Player_State != 1) return;
  Player_State = -1;
  Animator& animator = component<Animator>();
  animator.SetBool("is_Right_Wk", false);
  animator.SetBool("is_Left_Wk", false);
}

void Player_01_Sc::is_Right_NotMove() {
  if (Player_State != 2) return;
  Player_State = 0;
  Animator& animator = component<Animator>();
  animator.SetBool("is_Right_Wk", false);
  animator.SetBool("is_Left_Wk", false);
}

// Holding with the right-hand set (6) cannot climb on; holding with the left-hand set (7) can.
void Player_01_Sc::is_Up_Move() {
  if (inState(Player_State, {-1, 7}))
    Player_State = 5;
  else if (Player_State == 0)
    Player_State = 4;
}

void Player_01_Sc::is_Up_Move_Stop() {
  if (Player_State == 4) {
    component<Animator>().SetBool("is_Right_Up", false);
    Player_State = 6;
  } else if (Player_State == 5) {
    Animator& animator = component<Animator>();
    animator.SetBool("is_Left_Up", false);
    animator.SetBool("is_Left_Up_Idle", true);
    Player_State = 7;
  }
}

void Player_01_Sc::is_Player_Atk() {
  if (!is_Have_weapon || !inState(Player_State, {-1, 0})) return;
  component<Animator>().SetTrigger(Player_State == -1 ? "is_Left_Atk" : "is_Right_Atk");
  Player_State = 3;
}

// ---- Posture step ----

// Standing clears nothing; there is no climbing down and no dead state.
void Player_01_Sc::is_Player_Move(int num) {
  const float dt = deltaTime();
  switch (num) {
    case 1:
      component<Animator>().SetBool("is_Left_Wk", true);
      moveBy(-kWalkSpeed * dt, 0);
      break;
    case 2:
      component<Animator>().SetBool("is_Right_Wk", true);
      moveBy(kWalkSpeed * dt, 0);
      break;
    case 4:
      component<Animator>().SetBool("is_Right_Up", true);
      moveBy(0, kClimbSpeed * dt);
      break;
    case 5: {
      Animator& animator = component<Animator>();
      animator.SetBool("is_Left_Up", true);
      animator.SetBool("is_Left_Up_Idle", false);
      moveBy(0, kClimbSpeed * dt);
      break;
    }
    default:
      break;
  }
}

// ---- Contacts ----

// No reaction to "Death", the floors or "Down" on entering, and no push while staying.
void Player_01_Sc::onContactEnter(TriggerArea& other) {
  const GameObject& area = other.gameObject();
  if (area.CompareTag("KeyPad")) armTapSurface(kKeypadOpen);
  if (area.CompareTag("Ev_Bt")) armTapSurface(kBendOpen);
  if (area.CompareTag("Hint")) Hint_Obj->SetActive(true);
  if (area.CompareTag("Up")) {
    Up_Bt->SetActive(true);
    Hint_Obj->SetActive(true);
  }
  if (area.CompareTag("is_Dead")) fatalContact();
}

// No floor test and no ladder switch: leaving a ladder area only stops the climb.
void Player_01_Sc::onContactLeave(TriggerArea& other) {
  const GameObject& area = other.gameObject();
  // A stage without a tap surface is fine here: only the armed areas need one.
  if (Obj_Manager && Obj_Manager->activeSelf()) Obj_Manager->SetActive(false);
  Hint_Obj->SetActive(false);
  if (!area.CompareTag("Up") && !area.CompareTag("Down")) return;
  is_Up_Move_Stop();
  Animator& animator = component<Animator>();
  animator.SetBool("is_Left_Up_Idle", false);
  animator.SetBool("is_Right_Up_Idle", false);
  Up_Bt->SetActive(false);
}

}  // namespace sw
