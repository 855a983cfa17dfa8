/*
 * Keeps a counter from 0 to 11 for each of three hands and turns the drawn hand along with it. A
 * button press enters through is_Change_Time, which picks the hand; turn moves it and then runs
 * check_Time. The solution is judged by the counters alone, never by the drawn angles.
 */
#include "puzzles/Clocks_Sc.h"

#include <cmath>

#include "engine/animator.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"

namespace sw {

namespace {
const char* const kSolvedText = "시계가 있던 벽면에 메모지가 있다.";
constexpr int32_t kLastPosition = 11;
// Rotation about z is counter-clockwise on screen, so a clockwise twelfth is negative.
constexpr float kTwelfthClockwise = -30;

// Keeps a hand's angle in (-180, 180], so twelve turns bring back the same number.
float wrapDegrees(float degrees) {
  // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough. A
  // hand at -180 is stored as 180; a further step gives 150, and from -170 a step gives -200,
  // which becomes 160.
  float wrapped = std::fmod(degrees, 360.f);
  if (wrapped <= -180) wrapped += 360;
  if (wrapped > 180) wrapped -= 360;
  return wrapped;
}
}  // namespace

void Clocks_Sc::onStart() {
  Player = findWithTag("Player");
  // Overwrites counters stored in the scene. The hands' rotations are not touched here, so the
  // scene must draw them at these positions.
  is_H_Count = kHourStart;
  is_M_Count = kMinuteStart;
  is_S_Count = kSecondStart;
}

void Clocks_Sc::is_Change_Time(int num) {
  // A number that matches no hand turns nothing and skips the solution test.
  if (num == kHourHand) return turn(is_H, is_H_Count);
  if (num == kMinuteHand) return turn(is_M, is_M_Count);
  if (num == kSecondHand) return turn(is_S, is_S_Count);
}

// In the plane a turn about the world z axis adds the same angle to the local rotation.
void Clocks_Sc::turn(const ObjectRef& hand, int32_t& count) {
  hand->setLocalRotation(wrapDegrees(hand->localRotation() + kTwelfthClockwise));
  // Position 11 is followed by 0. From the starting positions the hour hand needs 6 presses, the
  // minute hand 3 and the second hand 7, one of them for the wrap.
  count = count >= kLastPosition ? 0 : count + 1;
  check_Time();
}

void Clocks_Sc::check_Time() {
  if (is_S_Count != kSolvedPosition || is_M_Count != kSolvedPosition || is_H_Count != kSolvedPosition) return;
  Player_Sc& hub = Player->component<Player_Sc>();
  hub.is_PopUP(kSolvedText);
  hub.is_SoundPlay(kClockSolvedSound);
  timer_001->component<Animator>().SetTrigger("is_Move");
  memo_Obj->SetActive(true);
  SaDari_Obj->SetActive(true);
  // Hides the clock last, after the text, sound and new objects have been set off.
  gameObject().SetActive(false);
}

const Registration clocksRegistration = ComponentClass<Clocks_Sc>("Clocks_Sc")
                                            .field("is_H", &Clocks_Sc::is_H)
                                            .field("is_H_Count", &Clocks_Sc::is_H_Count)
                                            .field("is_M_Count", &Clocks_Sc::is_M_Count)
                                            .field("is_S_Count", &Clocks_Sc::is_S_Count)
                                            .field("h_vec", &Clocks_Sc::h_vec)
                                            .field("zRotation", &Clocks_Sc::zRotation)
                                            .field("is_M", &Clocks_Sc::is_M)
                                            .field("is_S", &Clocks_Sc::is_S)
                                            .field("Player", &Clocks_Sc::Player)
                                            .field("timer_001", &Clocks_Sc::timer_001)
                                            .field("memo_Obj", &Clocks_Sc::memo_Obj)
                                            .field("SaDari_Obj", &Clocks_Sc::SaDari_Obj)
                                            .op("is_Change_Time", &Clocks_Sc::is_Change_Time)
                                            .op("check_Time", &Clocks_Sc::check_Time);

}  // namespace sw
