// The posture buttons and the every-frame step that applies the posture state.
#include "player/Player_Sc.h"

#include <array>

#include "engine/animator.h"

namespace sw {

namespace {
constexpr float kClimbUpSpeed = 1.0f;    // units per second
constexpr float kClimbDownSpeed = 1.5f;  // units per second

// Climbing from standing or holding, indexed by state + 1; only states -1, 0, 6 and 7 read them.
constexpr std::array<int32_t, 9> kUpTable = {5, 4, 5, 5, 5, 5, 5, 4, 5};
constexpr std::array<int32_t, 9> kDownTable = {9, 8, 9, 9, 9, 9, 9, 8, 9};
}  // namespace

bool Player_Sc::inState(int32_t state, std::initializer_list<int32_t> states) {
  for (int32_t s : states)
    if (state == s) return true;
  return false;
}

// ---- Buttons ----

void Player_Sc::is_Left_Move() {
  // Only the standing and walking states accept a walk button, so a press during a strike or a
  // climb is dropped.
  if (!inState(Player_State, {-1, 0, 1, 2})) return;
  // Ends a rightward walk first: state 2 drops to 0 and its flag clears before state 1 is written
  // below. From the other states this call does nothing.
  is_Right_NotMove();
  Animator& animator = component<Animator>();
  animator.SetBool("is_Left_Wk", true);
  animator.SetBool("is_Right_Wk", false);
  Player_State = 1;
}

void Player_Sc::is_Right_Move() {
  if (!inState(Player_State, {-1, 0, 1, 2})) return;
  is_Left_NotMove();
  Animator& animator = component<Animator>();
  animator.SetBool("is_Right_Wk", true);
  animator.SetBool("is_Left_Wk", false);
  Player_State = 2;
}

void Player_Sc::is_Left_NotMove() {
  // A release counts only while this walk is still the current one, so letting go of left after
  // right was pressed does not stop the rightward walk.
  if (Player_State != 1) return;
  Player_State = -1;
  component<Animator>().SetBool("is_Left_Wk", false);
}

void Player_Sc::is_Right_NotMove() {
  if (Player_State != 2) return;
  Player_State = 0;
  component<Animator>().SetBool("is_Right_Wk", false);
}

void Player_Sc::is_Up_Move() {
  if (!inState(Player_State, {-1, 0, 6, 7})) return;
  // The + 1 makes state -1 a valid index: -1 reads entry 0 and gives 5, 0 gives 4, 6 reads entry 7
  // and gives 4, 7 gives 5. The guard above keeps the index inside the table.
  Player_State = kUpTable[static_cast<size_t>(Player_State + 1)];
}

void Player_Sc::is_Down_Move() {
  if (!inState(Player_State, {-1, 0, 6, 7})) return;
  Player_State = kDownTable[static_cast<size_t>(Player_State + 1)];
}

void Player_Sc::is_Up_Move_Stop() {
  if (inState(Player_State, {4, 8})) {
    Animator& animator = component<Animator>();
    animator.SetBool("is_Right_Up", false);
    animator.SetBool("is_Right_Up_Idle", true);
    Player_State = 6;
  } else if (inState(Player_State, {5, 9})) {
    Animator& animator = component<Animator>();
    animator.SetBool("is_Left_Up", false);
    animator.SetBool("is_Left_Up_Idle", true);
    Player_State = 7;
  }
}

void Player_Sc::is_Player_Atk() {
  if (!is_Have_weapon || !inState(Player_State, {-1, 0})) return;
  // The facing must be read from the state before the next line overwrites it. No button method
  // here leaves state 3, so the strike lasts until other code writes Player_State.
  component<Animator>().SetTrigger(Player_State == -1 ? "is_Left_Atk" : "is_Right_Atk");
  Player_State = 3;
}

// ---- Posture step ----

void Player_Sc::moveBy(float x, float y) {
  gameObject().setPosition(gameObject().position() + Vec3{x, y, 0});
}

void Player_Sc::is_Player_Move(int num) {
  const float dt = deltaTime();
  switch (num) {
    case -3:
      component<Animator>().SetTrigger("is_Left_Dead");
      break;
    case -2:
      component<Animator>().SetTrigger("is_Right_Dead");
      break;
    case -1:
    case 0: {
      Animator& animator = component<Animator>();
      // Clearing all four flags matters after is_Player_State_num, which changes the state without
      // touching the animator.
      animator.SetBool("is_Left_Wk", false);
      animator.SetBool("is_Right_Wk", false);
      animator.SetBool("is_Left_Up", false);
      animator.SetBool("is_Right_Up", false);
      break;
    }
    case 1:
      // While the info text is "Crawl" the state stays 1, but neither the flag nor the position is
      // updated. Otherwise a frame of 0.02 s moves the character 2.8 * 0.02 = 0.056 units to the
      // left.
      if (Player_State_info == "Crawl") break;
      component<Animator>().SetBool("is_Left_Wk", true);
      moveBy(-kPlayerWalkSpeed * dt, 0);
      break;
    case 2:
      if (Player_State_info == "Crawl") break;
      component<Animator>().SetBool("is_Right_Wk", true);
      moveBy(kPlayerWalkSpeed * dt, 0);
      break;
    case 4:
    case 8: {
      Animator& animator = component<Animator>();
      animator.SetBool("is_Right_Up", true);
      animator.SetBool("is_Right_Up_Idle", false);
      // One case serves both directions: in a frame of 0.02 s, state 4 rises 0.02 units and state
      // 8 sinks 0.03.
      moveBy(0, num == 4 ? kClimbUpSpeed * dt : -kClimbDownSpeed * dt);
      break;
    }
    case 5:
    case 9: {
      Animator& animator = component<Animator>();
      animator.SetBool("is_Left_Up", true);
      animator.SetBool("is_Left_Up_Idle", false);
      moveBy(0, num == 5 ? kClimbUpSpeed * dt : -kClimbDownSpeed * dt);
      break;
    }
    default:  // striking (3), holding on a ladder (6, 7) and unknown states do nothing
      break;
  }
}

}  // namespace sw
