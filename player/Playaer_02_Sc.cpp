// The second character's modes, buttons and contacts.
#include "player/Playaer_02_Sc.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "engine/animator.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"

namespace sw {

namespace {
constexpr float kWalkSpeed = 2.0f;       // units per second, controlled
constexpr float kFollowSpeed = 2.3f;     // units per second, following
constexpr float kCrawlSpeed = 1.0f;      // units per second
constexpr float kClimbDownSpeed = 1.5f;  // units per second
// Larger than one walking step while a frame lasts under 0.15 s (2.0 * 0.15 = 0.3), so the push
// outweighs the walk into the wall.
constexpr float kWallPush = 0.3f;        // units per physics step, not scaled by time
// Follow decision, in units of the first character's x relative to this one's.
constexpr float kStartDistance = 3.0f;
constexpr float kStopBehindLeft = 0.5f;  // walking left, stop this close on the right of it
constexpr float kStopBehindRight = 1.0f;
// Entering a low passage from standing or walking (state + 1): lie down facing the same way.
constexpr std::array<int32_t, 4> kLieDownTable = {7, 6, 7, 6};

// Membership is listed number by number because the states do not group by facing: -1 and 0 stand
// left and right, 1 and 2 walk left and right, 4 and 5 crawl right and left, 6 and 7 lie right and
// left, 8 and 9 climb down.
bool inState(int32_t state, std::initializer_list<int32_t> states) {
  for (int32_t s : states)
    if (state == s) return true;
  return false;
}

// Sets the booleans in the order given.
void setBools(Animator& animator, std::initializer_list<std::pair<const char*, bool>> values) {
  for (const auto& [name, value] : values) animator.SetBool(name, value);
}
}  // namespace

void Playaer_02_Sc::onStart() {
  // Replaces whatever the field held. Following, sounds and death all go through this reference,
  // so the stage needs an object tagged "Player" before any of them runs.
  player01 = findWithTag("Player");
  left_point = left_pp->position().x;
  right_point = right_pp->position().x;
}

// Follow mode ignores is_not_Play: a follower touched by a "Death" area keeps following.
void Playaer_02_Sc::onUpdate() {
  if (is_Auto_Move) {
    // Must come before the move: it may rewrite Sub_Player_State, and the next line reads the new
    // value, so a decision takes effect in the same frame.
    is_find_Player();
    is_Sub_Player_Move(Sub_Player_State);
    return;
  }
  // A waiting character comes through here too, since waiting only means that is_Auto_Move is
  // false. Once is_not_Play is set, the state no longer drives movement or animation on this path.
  if (!is_not_Play) is_Player_Move(Sub_Player_State);
}

void Playaer_02_Sc::moveBy(float x, float y) {
  // Shifts the position directly and keeps z. Walls are not tested here; onContactStay corrects
  // the position afterwards.
  gameObject().setPosition(gameObject().position() + Vec3{x, y, 0});
}

// ---- Buttons ----

void Playaer_02_Sc::is_Left_Move() {
  // State 1 is left out because it already walks left. From 2, is_Right_NotMove first goes to 0
  // and clears both walk flags, then the left flag and state 1 are set. That call has to precede
  // the assignment, as it acts only while the state is still 2.
  if (inState(Sub_Player_State, {-1, 0, 2})) {
    is_Right_NotMove();
    component<Animator>().SetBool("is_Left_Wk", true);
    Sub_Player_State = 1;
  } else if (inState(Sub_Player_State, {4, 5, 6, 7})) {
    // Turning while low goes 4 to 6 to 5. The crawl flags are not touched here; is_Player_Move
    // sets them from the new state.
    is_Right_NotMove();
    Sub_Player_State = 5;
  }
}

void Playaer_02_Sc::is_Right_Move() {
  // Mirror of is_Left_Move: 1 passes through -1 on its way to 2, and 5 through 7 on its way to 4.
  // Climbing states match neither list, so the button does nothing there.
  if (inState(Sub_Player_State, {-1, 0, 1})) {
    is_Left_NotMove();
    component<Animator>().SetBool("is_Right_Wk", true);
    Sub_Player_State = 2;
  } else if (inState(Sub_Player_State, {4, 5, 6, 7})) {
    is_Left_NotMove();
    Sub_Player_State = 4;
  }
}

void Playaer_02_Sc::is_Left_NotMove() {
  // Acts only on leftward movement, so a late release is harmless to the other direction: hold
  // left, press right (state 2), let go of left, and the walk to the right goes on. The resting
  // state keeps the facing, -1 after 1 and 7 after 5.
  if (Sub_Player_State == 1) {
    Sub_Player_State = -1;
    setBools(component<Animator>(), {{"is_Right_Wk", false}, {"is_Left_Wk", false}});
  }
  if (Sub_Player_State == 5) Sub_Player_State = 7;
}

void Playaer_02_Sc::is_Right_NotMove() {
  if (Sub_Player_State == 2) {
    Sub_Player_State = 0;
    setBools(component<Animator>(), {{"is_Right_Wk", false}, {"is_Left_Wk", false}});
  }
  if (Sub_Player_State == 4) Sub_Player_State = 6;
}

void Playaer_02_Sc::is_Up_Move_Stop() {
  if (Sub_Player_State != 7) return;
  setBools(component<Animator>(), {{"is_Left_Up", false}, {"is_Left_Up_Idle", true}});
}

void Playaer_02_Sc::is_Reset_Sub_Player_Motion() {
  // At most one of these two calls changes anything, as each tests for its own direction. A
  // character lying down ends in 6 or 7, not upright, so the next is_Player_Move raises its idle
  // crawl flag again.
  is_Left_NotMove();
  is_Right_NotMove();
  setBools(component<Animator>(), {{"is_Left_Crawl", false},
                                   {"is_Left_Crawl_Idle", false},
                                   {"is_Right_Crawl", false},
                                   {"is_Right_Crawl_Idle", false}});
}

void Playaer_02_Sc::is_Change_Cha() {
  // Without this, onUpdate would stay on the follow branch and overwrite the state the buttons
  // set.
  is_Auto_Move = false;
  cine_camera02->SetActive(true);
  cine_camera01->SetActive(false);
}

void Playaer_02_Sc::is_Change_Player1() {
  // Only the cameras change here. The follow flag is left alone; ChaChange_Bt clears it through
  // is_Sub_Player_Wait before calling this.
  cine_camera02->SetActive(false);
  cine_camera01->SetActive(true);
}

void Playaer_02_Sc::is_SoundPlay(int num) { player01->component<Player_Sc>().is_SoundPlay(num); }

// ---- Follow mode ----

// Between the bands the state is kept: a walking follower walks on until it is close, a
// standing one starts only when the first character is far.
void Playaer_02_Sc::is_find_Player() {
  const float x = gameObject().position().x;
  const float p = player01->position().x;
  // With x = 10: p below 7 walks left, p above 13 walks right, and p from 9.5 to 11 stands.
  // Elsewhere, such as p = 8, no test matches. The three ranges do not overlap, so the order of
  // the tests does not matter.
  if (p < x - kStartDistance) Sub_Player_State = 1;
  if (p > x + kStartDistance) Sub_Player_State = 2;
  if (p >= x - kStopBehindLeft && p <= x + kStopBehindRight) Sub_Player_State = 0;
}

void Playaer_02_Sc::is_Sub_Player_Move(int num) {
  const float dt = deltaTime();
  switch (num) {
    case 0:
      // Following clears the walk flags on every standing frame, because is_find_Player changes
      // only the number and never goes through the button methods that would clear them.
      setBools(component<Animator>(), {{"is_Right_Wk", false}, {"is_Left_Wk", false}});
      break;
    case 1:
      component<Animator>().SetBool("is_Left_Wk", true);
      moveBy(-kFollowSpeed * dt, 0);
      break;
    case 2:
      component<Animator>().SetBool("is_Right_Wk", true);
      moveBy(kFollowSpeed * dt, 0);
      break;
    default:
      break;
  }
}

// ---- Controlled mode ----

void Playaer_02_Sc::is_Player_Move(int num) {
  const float dt = deltaTime();
  switch (num) {
    case -1:
      // Only crawl flags need clearing when standing: is_Left_NotMove already dropped the walk
      // flags on the way from 1 to -1.
      setBools(component<Animator>(), {{"is_Left_Crawl", false}, {"is_Left_Crawl_Idle", false}});
      break;
    case 0:
      setBools(component<Animator>(), {{"is_Right_Crawl", false}, {"is_Right_Crawl_Idle", false}});
      break;
    case 1:
      component<Animator>().SetBool("is_Left_Wk", true);
      moveBy(-kWalkSpeed * dt, 0);
      break;
    case 2:
      component<Animator>().SetBool("is_Right_Wk", true);
      moveBy(kWalkSpeed * dt, 0);
      break;
    case 4:
      // The left crawl flags are cleared as well, because is_Right_Move can turn 5 or 7 into 4 by
      // changing the number alone.
      setBools(component<Animator>(), {{"is_Right_Wk", false},
                                       {"is_Right_Crawl", true},
                                       {"is_Right_Crawl_Idle", false},
                                       {"is_Left_Crawl", false},
                                       {"is_Left_Crawl_Idle", false}});
      moveBy(kCrawlSpeed * dt, 0);
      break;
    case 5:
      setBools(component<Animator>(), {{"is_Left_Wk", false},
                                       {"is_Left_Crawl", true},
                                       {"is_Left_Crawl_Idle", false},
                                       {"is_Right_Crawl", false},
                                       {"is_Right_Crawl_Idle", false}});
      moveBy(-kCrawlSpeed * dt, 0);
      break;
    case 6:
      // The walk flags are cleared here because a low passage can switch 2 straight to 6 without
      // passing through is_Right_NotMove.
      setBools(component<Animator>(), {{"is_Left_Wk", false},
                                       {"is_Right_Wk", false},
                                       {"is_Right_Crawl", false},
                                       {"is_Right_Crawl_Idle", true}});
      break;
    case 7:
      setBools(component<Animator>(), {{"is_Left_Wk", false},
                                       {"is_Right_Wk", false},
                                       {"is_Left_Crawl", false},
                                       {"is_Left_Crawl_Idle", true}});
      break;
    case 8:
      // States 8 and 9 both move down at the same speed; they differ only in which side's climbing
      // flags are set.
      setBools(component<Animator>(), {{"is_Right_Up", true}, {"is_Right_Up_Idle", false}});
      moveBy(0, -kClimbDownSpeed * dt);
      break;
    case 9:
      setBools(component<Animator>(), {{"is_Left_Up", true}, {"is_Left_Up_Idle", false}});
      moveBy(0, -kClimbDownSpeed * dt);
      break;
    default:  // 3 and unknown states do nothing
      break;
  }
}

// ---- Contacts ----

void Playaer_02_Sc::onContactEnter(TriggerArea& other) {
  const GameObject& area = other.gameObject();
  if (area.CompareTag("Death")) {
    // Set before the animations start, so the controlled path stops moving the body while the
    // death plays. The game-over animation belongs to the first character's Player_Sc, whichever
    // character was touched.
    is_not_Play = true;
    component<Animator>().SetTrigger("is_Dead");
    player01->component<Player_Sc>().Game_Over->component<Animator>().SetTrigger("is_Move");
  }
  if (area.CompareTag("Crawl")) {
    // The check also guards the table: adding 1 maps -1..2 to indexes 0..3. A character already
    // low keeps its state, since 4 would give index 5, past the end.
    if (inState(Sub_Player_State, {-1, 0, 1, 2}))
      Sub_Player_State = kLieDownTable[static_cast<size_t>(Sub_Player_State + 1)];
    Player_now = "Crawl";
  }
}

// Walls push back against the facing, a fixed distance per physics step; low passages do not.
void Playaer_02_Sc::onContactStay(TriggerArea& other) {
  const GameObject& area = other.gameObject();
  // Player_now holds the tag of the last matching area handled, so with several areas overlapping
  // it depends on the order of the contacts.
  if (area.CompareTag("F1") || area.CompareTag("F2") || area.CompareTag("Crawl")) Player_now = area.tag();
  if (!area.CompareTag("NotMove")) return;
  Player_now = area.tag();
  // Standing characters are pushed too, not just walking ones. The state does not change between
  // the two tests and the lists share no number, so one contact pushes once at most; crawling and
  // climbing states are not pushed.
  if (inState(Sub_Player_State, {0, 2})) moveBy(-kWallPush, 0);
  if (inState(Sub_Player_State, {1, -1})) moveBy(kWallPush, 0);
}

// Standing up at the end of a low passage, facing the way it crawled.
void Playaer_02_Sc::onContactLeave(TriggerArea& other) {
  if (!other.gameObject().CompareTag("Crawl")) return;
  if (inState(Sub_Player_State, {5, 7})) {
    // Cleared here and not left to is_Player_Move, because the follow branch never touches the
    // crawl flags. A crawl ends standing still: 5 becomes -1, and walking on takes another
    // is_Left_Move.
    setBools(component<Animator>(), {{"is_Left_Crawl", false}, {"is_Left_Crawl_Idle", false}});
    Sub_Player_State = -1;
  } else if (inState(Sub_Player_State, {4, 6})) {
    setBools(component<Animator>(), {{"is_Right_Crawl", false}, {"is_Right_Crawl_Idle", false}});
    Sub_Player_State = 0;
  }
}

// Runs during static initialisation. The strings are independent of the C++ identifiers, so
// renaming a member leaves its registered name unchanged, and anything that looks it up by name
// depends on that string.
const Registration secondCharacterRegistration =
    ComponentClass<Playaer_02_Sc>("Playaer_02_Sc")
        .field("player01", &Playaer_02_Sc::player01)
        .field("Sub_Player_State", &Playaer_02_Sc::Sub_Player_State)
        .field("left_pp", &Playaer_02_Sc::left_pp)
        .field("right_pp", &Playaer_02_Sc::right_pp)
        .field("left_point", &Playaer_02_Sc::left_point)
        .field("right_point", &Playaer_02_Sc::right_point)
        .field("is_Auto_Move", &Playaer_02_Sc::is_Auto_Move)
        .field("cine_camera01", &Playaer_02_Sc::cine_camera01)
        .field("cine_camera02", &Playaer_02_Sc::cine_camera02)
        .field("Cha_Change_Bt", &Playaer_02_Sc::Cha_Change_Bt)
        .field("Player_now", &Playaer_02_Sc::Player_now)
        .field("is_not_Play", &Playaer_02_Sc::is_not_Play)
        .op("is_Left_Move", &Playaer_02_Sc::is_Left_Move)
        .op("is_Right_Move", &Playaer_02_Sc::is_Right_Move)
        .op("is_Left_NotMove", &Playaer_02_Sc::is_Left_NotMove)
        .op("is_Right_NotMove", &Playaer_02_Sc::is_Right_NotMove)
        .op("is_Up_Move_Stop", &Playaer_02_Sc::is_Up_Move_Stop)
        .op("is_Reset_Sub_Player_Motion", &Playaer_02_Sc::is_Reset_Sub_Player_Motion)
        .op("is_Change_Cha", &Playaer_02_Sc::is_Change_Cha)
        .op("is_Change_Player1", &Playaer_02_Sc::is_Change_Player1)
        .op("is_find_Player", &Playaer_02_Sc::is_find_Player)
        .op("is_Sub_Player_Move", &Playaer_02_Sc::is_Sub_Player_Move)
        .op("is_Player_Move", &Playaer_02_Sc::is_Player_Move)
        .op("is_SoundPlay", &Playaer_02_Sc::is_SoundPlay);

}  // namespace sw
