/*
 * Counts presses on three buttons and sets off the opening as soon as all three counts equal their
 * targets. A press raises one count, plays a sound and compares at once, so there is no confirm
 * step and the order of presses does not matter. The message, the door flag and the sounds all go
 * through the Player_Sc component of the object that onCreate finds by tag, so onCreate has to run
 * before the first press.
 */
#include "puzzles/hit_Pad_PUzz_Sc.h"

#include <limits>

#include "engine/animator.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"

namespace sw {

namespace {
const char* const kUnlockedText = "잠금 장치가 풀렸다.";
const char* const kHideOperation = "is_SetActiveF";
constexpr float kHideDelay = 0.7f;  // seconds: the barrier is seen opening before the pad goes
}  // namespace

void hit_Pad_PUzz_Sc::onCreate() { Player = findWithTag("Player"); }

void hit_Pad_PUzz_Sc::is_Push_BT1() { press(Pad_Num01); }
void hit_Pad_PUzz_Sc::is_Push_BT2() { press(Pad_Num02); }
void hit_Pad_PUzz_Sc::is_Push_BT3() { press(Pad_Num03); }

// The count comes in by reference, so the three buttons share one path. It must be raised before
// is_Chek2 runs, or the press that completes the answer would not be seen.
void hit_Pad_PUzz_Sc::press(int32_t& count) {
  // Counts grow without limit; at the largest integer they simply stay overshot.
  if (count < std::numeric_limits<int32_t>::max()) ++count;
  playSound(kPadPressSound);
  is_Chek2();
}

// Tests for equality, not for at least: with targets 2, 0 and 1, the counts 2, 0, 1 open the
// barrier, while 3, 0, 1 do not, and further presses cannot lower a count.
void hit_Pad_PUzz_Sc::is_Chek2() {
  if (Pad_Num01 != Pad_PassNum01 || Pad_Num02 != Pad_PassNum02 || Pad_Num03 != Pad_PassNum03) return;
  img1->SetActive(false);
  img2->SetActive(true);
  is_Chek();
}

// Does not look at the counts itself; is_Chek2 calls it only after they match.
void hit_Pad_PUzz_Sc::is_Chek() {
  Chadangi->component<Animator>().SetTrigger("is_Go");
  Player_Sc& hub = Player->component<Player_Sc>();
  hub.is_PopUP(kUnlockedText);
  hub.is_DoorOpen = true;
  playSound(kPadOpenSound);
  // The delayed call is given as text, so kHideOperation must stay equal to the name registered
  // for is_SetActiveF below.
  invoke(kHideOperation, kHideDelay);
}

void hit_Pad_PUzz_Sc::is_SetActiveF() { gameObject().SetActive(false); }

// Clears the counts as well as hiding the pad, which is how a player who pressed too often starts
// again; is_SetActiveF hides it and leaves the counts alone.
void hit_Pad_PUzz_Sc::is_Cancle() {
  Pad_Num01 = 0;
  Pad_Num02 = 0;
  Pad_Num03 = 0;
  gameObject().SetActive(false);
}

void hit_Pad_PUzz_Sc::playSound(int num) {
  Player->component<Player_Sc>().Sound_Manager->component<Sound_Play_Sc>().is_Play(num);
}

const Registration hitPadRegistration = ComponentClass<hit_Pad_PUzz_Sc>("hit_Pad_PUzz_Sc")
                                            .field("Pad_Num01", &hit_Pad_PUzz_Sc::Pad_Num01)
                                            .field("Pad_PassNum01", &hit_Pad_PUzz_Sc::Pad_PassNum01)
                                            .field("Pad_Num02", &hit_Pad_PUzz_Sc::Pad_Num02)
                                            .field("Pad_PassNum02", &hit_Pad_PUzz_Sc::Pad_PassNum02)
                                            .field("Pad_Num03", &hit_Pad_PUzz_Sc::Pad_Num03)
                                            .field("Pad_PassNum03", &hit_Pad_PUzz_Sc::Pad_PassNum03)
                                            .field("Bt_List", &hit_Pad_PUzz_Sc::Bt_List)
                                            .field("Player", &hit_Pad_PUzz_Sc::Player)
                                            .field("img1", &hit_Pad_PUzz_Sc::img1)
                                            .field("img2", &hit_Pad_PUzz_Sc::img2)
                                            .field("Chadangi", &hit_Pad_PUzz_Sc::Chadangi)
                                            .op("is_Push_BT1", &hit_Pad_PUzz_Sc::is_Push_BT1)
                                            .op("is_Push_BT2", &hit_Pad_PUzz_Sc::is_Push_BT2)
                                            .op("is_Push_BT3", &hit_Pad_PUzz_Sc::is_Push_BT3)
                                            .op("is_Chek2", &hit_Pad_PUzz_Sc::is_Chek2)
                                            .op("is_Chek", &hit_Pad_PUzz_Sc::is_Chek)
                                            .op("is_SetActiveF", &hit_Pad_PUzz_Sc::is_SetActiveF)
                                            .op("is_Cancle", &hit_Pad_PUzz_Sc::is_Cancle);

}  // namespace sw
