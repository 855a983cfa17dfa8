/*
 * Runs two scripted deaths on the character found by tag in onStart, which must come before either
 * call. Both go through the hub's fields and services but differ in animation and sound. Unlike
 * the hub's fatalContact, neither looks at is_Dream or is_Player_Not_Dead, and neither slows time.
 */
#include "player/is_Player_Dead_Sc.h"

#include "engine/animator.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"
#include "player/player_checks.h"

namespace sw {

namespace {
constexpr int32_t kHoldState = 4;
}  // namespace

void is_Player_Dead_Sc::onStart() { Player = findWithTag("Player"); }

void is_Player_Dead_Sc::is_Player_Deaddd() {
  Player_Sc& hub = Player->component<Player_Sc>();
  hub.is_List_Sound(kFatalClip);
  Animator& character = Player->component<Animator>();
  character.SetTrigger("is_Left_Dead");
  character.SetTrigger("is_Right_Dead");
  log("게임오버");
  hub.Player_State = kHoldState;
  hub.Nose_Img->SetActive(true);
  hub.is_Fade();
}

void is_Player_Dead_Sc::is_Player_Deaddd2() {
  Player_Sc& hub = Player->component<Player_Sc>();
  log("게임오버");
  hub.Player_State = kHoldState;
  Player->component<Animator>().SetTrigger("is_Ben");
  // The walk is cleared on this script's own object, which need not be the character.
  Animator& own = component<Animator>();
  own.SetBool("is_Right_Wk", false);
  own.SetBool("is_Left_Wk", false);
  hub.Nose_Img->SetActive(true);
  hub.is_Fade();
  // The number indexes the music manager's list, not the character's own clips, so this death
  // replaces the clip on the music source.
  hub.is_BGM_Play(kDeathMusic);
}

const Registration playerDeadRegistration =
    ComponentClass<is_Player_Dead_Sc>("is_Player_Dead_Sc")
        .field("Player", &is_Player_Dead_Sc::Player)
        .op("is_Player_Deaddd", &is_Player_Dead_Sc::is_Player_Deaddd)
        .op("is_Player_Deaddd2", &is_Player_Dead_Sc::is_Player_Deaddd2)
        .check(player_checks::kRule, player_checks::checkDeathEvents);

}  // namespace sw
