#include "enemies/RaRa_Sc.h"

#include "enemies/enemy_checks.h"
#include "engine/animator.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"

namespace sw {

namespace {
constexpr int kStop = 0;
constexpr int kRunLeft = 1;
constexpr int kRunRight = 2;
const char* const kRunLeftBool = "is_Left_Run";
const char* const kRunRightBool = "is_Right_Run";
}  // namespace

void RaRa_Sc::onCreate() { Player = findWithTag("Player"); }

// The second test reads the position after the first step's move; equal x values move nothing.
void RaRa_Sc::onUpdate() {
  if (Player->component<Player_Sc>().is_not_Play) {
    is_Move = false;
    is_Enemy_Move(kStop);
  }
  if (!is_Move) return;
  if (gameObject().position().x > Player->position().x) is_Enemy_Move(kRunLeft);
  if (gameObject().position().x < Player->position().x) is_Enemy_Move(kRunRight);
}

// Both booleans every step: exactly one is true while running, none when stopped. The animator
// is looked up anew each time, on the object first, then its children.
void RaRa_Sc::is_Enemy_Move(int num) {
  if (num != kStop && num != kRunLeft && num != kRunRight) return;
  Animator& animator = gameObject().componentInChildren<Animator>();
  animator.SetBool(kRunLeftBool, num == kRunLeft);
  animator.SetBool(kRunRightBool, num == kRunRight);
  if (num != kStop) {
    const float direction = num == kRunLeft ? -1.f : 1.f;
    gameObject().setPosition(gameObject().position() + Vec3{direction * this_Speed * deltaTime(), 0, 0});
  }
  this_State = num;
}

void RaRa_Sc::is_Sound_Play(int num) { Player->component<Player_Sc>().is_SoundPlay(num); }

void RaRa_Sc::is_BGM_Play(int num) { Player->component<Player_Sc>().is_BGM_Play(num); }

const Registration raRaRegistration = ComponentClass<RaRa_Sc>("RaRa_Sc")
                                          .field("is_Move", &RaRa_Sc::is_Move)
                                          .field("Player", &RaRa_Sc::Player)
                                          .field("this_State", &RaRa_Sc::this_State)
                                          .field("this_Speed", &RaRa_Sc::this_Speed)
                                          .op("is_Enemy_Move", &RaRa_Sc::is_Enemy_Move)
                                          .op("is_Sound_Play", &RaRa_Sc::is_Sound_Play)
                                          .op("is_BGM_Play", &RaRa_Sc::is_BGM_Play)
                                          .check(enemy_checks::kRule, enemy_checks::checkPursuer);

}  // namespace sw
