#include "enemies/Enemy_001_Sc.h"

#include <limits>

#include "enemies/enemy_checks.h"
#include "engine/animator.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"

namespace sw {

namespace {
constexpr int kLungeMoves = 30;
constexpr float kDistanceShare = 40;  // each move covers 1/40 of the measured distance
constexpr float kMoveWait = 0.016f;
}  // namespace

void Enemy_001_Sc::onStart() { Player = findWithTag("Player"); }

// A failed lunge skips the reset, so the next step tries again.
void Enemy_001_Sc::onFixedStep() {
  if (this_obj_Hp < 1) return;
  // Saturates: with no character every step fails before the reset, and the count must not wrap.
  if (Atk_Count < std::numeric_limits<int32_t>::max()) Atk_Count += 1;
  if (Atk_Count < Atk_MaxCount) return;
  is_Enemy_Move();
  Atk_Count = 0;
}

// The second test reads the position after the left routine's first move; a move is too short to
// cross the character, so at most one direction starts. At the same x the right lunge starts and
// moves nothing.
void Enemy_001_Sc::is_Enemy_Move() {
  Player_Pos = Player->position();
  if (gameObject().position().x > Player_Pos.x) {
    P_distance.x = gameObject().position().x - Player_Pos.x;
    component<Animator>().SetTrigger("is_Left_Move");
    startRoutine(E_Left_Move());
  }
  if (gameObject().position().x <= Player_Pos.x) {
    P_distance.x = Player_Pos.x - gameObject().position().x;
    component<Animator>().SetTrigger("is_Right_Move");
    startRoutine(E_Right_Move());
  }
}

Routine Enemy_001_Sc::E_Left_Move() { return lunge(-1); }
Routine Enemy_001_Sc::E_Right_Move() { return lunge(1); }

// P_distance is read at every move: overlapping lunges all move by the newest distance.
Routine Enemy_001_Sc::lunge(float direction) {
  for (int i = 0; i < kLungeMoves; ++i) {
    gameObject().setPosition(gameObject().position() + Vec3{direction * P_distance.x / kDistanceShare, 0, 0});
    co_await WaitSeconds{kMoveWait};
  }
  co_await NextFrame{};
}

void Enemy_001_Sc::onContactEnter(TriggerArea& other) {
  log("무언가 닿음");
  if (!other.gameObject().CompareTag("Atk")) return;
  if (this_obj_Hp > std::numeric_limits<int32_t>::min()) this_obj_Hp -= 1;
  if (this_obj_Hp > 0) return;
  component<Animator>().SetTrigger("is_Dead");
  // Switching the area off also ends any danger that it carried.
  component<TriggerArea>().setEnabled(false);
  if (Drop_Item) Drop_Item->SetActive(true);
}

void Enemy_001_Sc::is_Sound_Play(int num) { Player->component<sw::Player_Sc>().is_SoundPlay3(num); }

void Enemy_001_Sc::is_On_Obj() {
  if (On_Off_Obj) On_Off_Obj->SetActive(true);
}

const Registration enemy001Registration = ComponentClass<Enemy_001_Sc>("Enemy_001_Sc")
                                              .field("Player", &Enemy_001_Sc::Player)
                                              .field("Player_Sc", &Enemy_001_Sc::Player_Sc)
                                              .field("Player_Pos", &Enemy_001_Sc::Player_Pos)
                                              .field("P_distance", &Enemy_001_Sc::P_distance)
                                              .field("Atk_Count", &Enemy_001_Sc::Atk_Count)
                                              .field("Atk_MaxCount", &Enemy_001_Sc::Atk_MaxCount)
                                              .field("col_Name", &Enemy_001_Sc::col_Name)
                                              .field("this_obj_Hp", &Enemy_001_Sc::this_obj_Hp)
                                              .field("Drop_Item", &Enemy_001_Sc::Drop_Item)
                                              .field("On_Off_Obj", &Enemy_001_Sc::On_Off_Obj)
                                              .op("is_Enemy_Move", &Enemy_001_Sc::is_Enemy_Move)
                                              .op("is_Sound_Play", &Enemy_001_Sc::is_Sound_Play)
                                              .op("is_On_Obj", &Enemy_001_Sc::is_On_Obj)
                                              .check(enemy_checks::kRule, enemy_checks::checkLunger);

}  // namespace sw
