/*
 * Drives an enemy that walks along x toward the player, strikes at close range and leaves items at
 * its death. Each frame onUpdate steps it closer while is_Enemy and is_Move both hold. A strike
 * clears is_Move, and the chase rests until is_Move_True or is_MoveOn sets it again. Most other
 * methods are operations called from outside by name; several of them change the Player_Sc hub on
 * the player object, which other scripts read too.
 */
#include "enemies/Enemy_Move_Sc.h"

#include <limits>

#include "enemies/enemy_checks.h"
#include "engine/components.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"

namespace sw {

namespace {
// These are parameter names on the Animator and have to match its controller. The parameter
// "is_Move" is separate from the member is_Move, which allows the chase.
const char* const kWalkLeftBool = "is_Move";
const char* const kWalkRightBool = "is_Move2";
const char* const kStrikeLeftTrigger = "is_Left_Atk";
const char* const kStrikeRightTrigger = "is_Right_Atk";
const char* const kDeathTrigger = "is_Dead";
constexpr int kSwitchOff = 0;
constexpr int kSwitchOn = 1;
}  // namespace

void Enemy_Move_Sc::onCreate() {
  // Both references are looked up here, replacing whatever the registered fields held before.
  Player = findWithTag("Player");
  this_anim = gameObject().tryComponentInChildren<Animator>();
}

// The second test reads the position again: a left step that overshoots is undone by a right
// step in the same frame.
void Enemy_Move_Sc::onUpdate() {
  if (!is_Enemy || !is_Move) return;
  // With the player at 1.97, an enemy at 2.0 and a step of 0.05, the left step lands on 1.95 and
  // the right step brings it back to 2.0.
  if (gameObject().position().x > Player->position().x) is_Enemy_Move(kEnemyStepLeft);
  if (gameObject().position().x < Player->position().x) is_Enemy_Move(kEnemyStepRight);
}

void Enemy_Move_Sc::onTap() {
  // The tap takes nothing off Hp; it only tests it, and each further tap at zero or below sets the
  // trigger again.
  if (Hp <= 0) this_anim->SetTrigger(kDeathTrigger);
}

// Scaled by the frame time, so the enemy slows down with the time scale.
void Enemy_Move_Sc::is_Enemy_Move(int num) {
  // Leaving before the reset means any other number keeps the strike triggers and enemy_state as
  // they were.
  if (num != kEnemyStepLeft && num != kEnemyStepRight) return;
  ATk_REset();
  enemy_state = num;
  const float direction = num == kEnemyStepLeft ? -1.f : 1.f;
  Vec3 position = gameObject().position();
  // At this_Speed 3 and a frame of 1/60 s the step is 0.05; y and z stay as they are.
  position.x += direction * this_Speed * deltaTime();
  gameObject().setPosition(position);
  this_anim->SetBool(num == kEnemyStepLeft ? kWalkLeftBool : kWalkRightBool, true);
}

// Some animations call the step without a number: it does nothing.
void Enemy_Move_Sc::is_Enemy_Move() {}

// Two independent tests on x only; both are strict, so at exactly Atk_Range nothing starts.
void Enemy_Move_Sc::is_Player_Atk() {
  const float playerX = Player->position().x;
  const float ownX = gameObject().position().x;
  // With Atk_Range 2, an enemy at 2 and the player at 3.5, the gap of 1.5 starts the right strike.
  // At the same x neither test passes.
  if (playerX > ownX && playerX - ownX < Atk_Range) startStrike(kStrikeRightTrigger);
  if (playerX < ownX && ownX - playerX < Atk_Range) startStrike(kStrikeLeftTrigger);
}

void Enemy_Move_Sc::startStrike(const char* trigger) {
  // Without this the next onUpdate would step again, which resets the strike triggers and sets a
  // walk bool. Both walk bools are cleared because a step only ever sets one to true.
  is_Move = false;
  this_anim->SetTrigger(trigger);
  this_anim->SetBool(kWalkLeftBool, false);
  this_anim->SetBool(kWalkRightBool, false);
}

void Enemy_Move_Sc::ATk_REset() {
  this_anim->ResetTrigger(kStrikeRightTrigger);
  this_anim->ResetTrigger(kStrikeLeftTrigger);
}

void Enemy_Move_Sc::is_Move_True() { is_Move = true; }

void Enemy_Move_Sc::is_MoveOn(int is_bool) {
  // Any number but 0 and 1 leaves is_Move unchanged.
  if (is_bool == kSwitchOff) is_Move = false;
  if (is_bool == kSwitchOn) is_Move = true;
}

// Death does not stop the chase: the death animation clears is_Move if it should.
void Enemy_Move_Sc::is_Enemy_Dead() {
  // Exactly one of the two ending items is shown: Drop_Item3 if Kill_Boss is set at this moment,
  // otherwise Drop_Item2. Boss_Tally_Sc sets Kill_Boss before it fires its trigger, so a death
  // begun by that trigger finds it true.
  if (is_Ending) {
    const bool bossKilled = Player->component<Player_Sc>().Kill_Boss;
    (bossKilled ? Drop_Item3 : Drop_Item2)->SetActive(true);
    (bossKilled ? Drop_Item2 : Drop_Item3)->SetActive(false);
  }
  component<TriggerArea>().setEnabled(false);
  // This drop is independent of the ending pair, so an enemy with both flags set shows two items.
  if (is_Item_Drop) Drop_Item->SetActive(true);
  if (Body2D* body = tryComponent<Body2D>()) body->kinematic = true;
}

void Enemy_Move_Sc::Drop_Item_On() { Drop_Item->SetActive(true); }

void Enemy_Move_Sc::OnOff_Item_Get() { OnOff_Item->component<TriggerArea>().setEnabled(true); }

// Straight to the next scene, without a fade; that scene's own progress script records it.
void Enemy_Move_Sc::Vip_EnemyCheck() {
  // Either flag is enough to move on; with neither set the call does nothing.
  if (is_Key_Enemy2) is_Key_Enemy = true;
  if (!is_Key_Enemy) return;
  loadScene(currentSceneIndex() + 1);
}

void Enemy_Move_Sc::Player_Comm(const std::string& text) {
  Player_Sc& hub = Player->component<Player_Sc>();
  hub.is_PopUP(text);
  hub.is_Fade();
}

// The tally stops at the largest count rather than overflowing.
void Enemy_Move_Sc::isAlcol_Num() {
  if (!is_Alcol) return;
  int32_t& tally = Player->component<Player_Sc>().Break_Alcol;
  // Boss_Tally_Sc compares this tally with its Need_Count every frame. Each call adds one, so a
  // bottle's death must call it once: with Need_Count 3, the third call from zero decides the
  // fight.
  if (tally < std::numeric_limits<int32_t>::max()) ++tally;
}

void Enemy_Move_Sc::Player_No_Dead(int text) {
  // The flag lives on the hub, not on this enemy, so it outlasts the animation that set it until
  // something clears it, such as a call with 0.
  if (text == kSwitchOn) Player->component<Player_Sc>().is_Player_Not_Dead = true;
  if (text == kSwitchOff) Player->component<Player_Sc>().is_Player_Not_Dead = false;
}

// This one plays through the player's hub, while is_SoundPlay and is_List_SoundPlay use the
// enemy's own SoundSource.
void Enemy_Move_Sc::is_Sound_Play(int num) { Player->component<Player_Sc>().is_SoundPlay2(num); }

void Enemy_Move_Sc::is_SoundPlay() { playOwnClip(SoundList[0]); }

void Enemy_Move_Sc::is_List_SoundPlay(int num) { playOwnClip(SoundList[num]); }

void Enemy_Move_Sc::playOwnClip(const SoundClip& clip) {
  SoundSource& source = component<SoundSource>();
  // The clip is assigned before Play so that the source starts the new one.
  source.clip = clip;
  source.Play();
}

// Buttons and animation events reach only the stepping is_Enemy_Move: called without an
// argument it receives 0, which does nothing, like the argument-less form.
constexpr void (Enemy_Move_Sc::*steppingMove)(int) = &Enemy_Move_Sc::is_Enemy_Move;

// Operations are called by these strings, so changing one breaks callers that use the old name
// even if the method keeps its own.
const Registration enemyMoveRegistration = ComponentClass<Enemy_Move_Sc>("Enemy_Move_Sc")
                                               .field("enemy_state", &Enemy_Move_Sc::enemy_state)
                                               .field("is_Move", &Enemy_Move_Sc::is_Move)
                                               .field("Player", &Enemy_Move_Sc::Player)
                                               .field("Player_Pos", &Enemy_Move_Sc::Player_Pos)
                                               .field("this_Speed", &Enemy_Move_Sc::this_Speed)
                                               .field("SoundList", &Enemy_Move_Sc::SoundList)
                                               .field("Hit_Sound_num", &Enemy_Move_Sc::Hit_Sound_num)
                                               .field("Hp", &Enemy_Move_Sc::Hp)
                                               .field("is_Enemy", &Enemy_Move_Sc::is_Enemy)
                                               .field("Eff", &Enemy_Move_Sc::Eff)
                                               .field("is_Key_Enemy", &Enemy_Move_Sc::is_Key_Enemy)
                                               .field("is_Key_Enemy2", &Enemy_Move_Sc::is_Key_Enemy2)
                                               .field("OnOff_Item", &Enemy_Move_Sc::OnOff_Item)
                                               .field("Drop_Item", &Enemy_Move_Sc::Drop_Item)
                                               .field("Drop_Item2", &Enemy_Move_Sc::Drop_Item2)
                                               .field("Drop_Item3", &Enemy_Move_Sc::Drop_Item3)
                                               .field("Atk_Range", &Enemy_Move_Sc::Atk_Range)
                                               .field("is_Item_Drop", &Enemy_Move_Sc::is_Item_Drop)
                                               .field("is_Alcol", &Enemy_Move_Sc::is_Alcol)
                                               .field("is_Ending", &Enemy_Move_Sc::is_Ending)
                                               .field("this_anim", &Enemy_Move_Sc::this_anim)
                                               .op("is_Enemy_Move", steppingMove)
                                               .op("is_Player_Atk", &Enemy_Move_Sc::is_Player_Atk)
                                               .op("ATk_REset", &Enemy_Move_Sc::ATk_REset)
                                               .op("is_Move_True", &Enemy_Move_Sc::is_Move_True)
                                               .op("is_MoveOn", &Enemy_Move_Sc::is_MoveOn)
                                               .op("is_Enemy_Dead", &Enemy_Move_Sc::is_Enemy_Dead)
                                               .op("Drop_Item_On", &Enemy_Move_Sc::Drop_Item_On)
                                               .op("OnOff_Item_Get", &Enemy_Move_Sc::OnOff_Item_Get)
                                               .op("Vip_EnemyCheck", &Enemy_Move_Sc::Vip_EnemyCheck)
                                               .op("Player_Comm", &Enemy_Move_Sc::Player_Comm)
                                               .op("isAlcol_Num", &Enemy_Move_Sc::isAlcol_Num)
                                               .op("Player_No_Dead", &Enemy_Move_Sc::Player_No_Dead)
                                               .op("is_Sound_Play", &Enemy_Move_Sc::is_Sound_Play)
                                               .op("is_SoundPlay", &Enemy_Move_Sc::is_SoundPlay)
                                               .op("is_List_SoundPlay", &Enemy_Move_Sc::is_List_SoundPlay)
                                               .check(enemy_checks::kChaseRule, enemy_checks::checkChaser);

}  // namespace sw
