/*
 * Steps two slider bars every frame and turns two stop presses into one test of their values.
 * onUpdate moves whichever bars are not flagged as stopped, is_Stop raises the two flags in turn,
 * and startGenerator follows when both values are at least 93. A failed attempt stays frozen until
 * is_Start clears the flags and Stop_number. Reset_Number outlives those restarts and decides when
 * the warning and the enemy appear.
 */
#include "puzzles/Gen_T_Sc.h"

#include <limits>

#include "engine/animator.h"
#include "engine/components.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"
#include "world/Event_Sc.h"

namespace sw {

namespace {
const char* const kStartedLogLine = "띠요옹";
const char* const kStartedText = "발전기가 작동하는 것 같다";
const char* const kWarningText = "나쁜 예감이 든다.";
const char* const kGeneratorTrigger = "is_Move";
constexpr int32_t kNoStop = 0;
constexpr int32_t kBar1Stopped = 2;

// A bar that reaches the full mark shows zero in the same frame, stopped or not.
void stepBar(Slider& bar, bool stopped, float step) {
  if (!stopped) bar.setValue(bar.value() + step);
  // From 0, bar 2 reads 98 after 56 steps of 1.75 and the next step passes 99 without landing on
  // it, so the test has to be >= and not ==.
  if (bar.value() >= kBarFull) bar.setValue(0);
}

void countUp(int32_t& counter) {
  // Holds at the largest value, because overflowing a signed integer is undefined.
  if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}
}  // namespace

void Gen_T_Sc::onCreate() { Player_01 = findWithTag("Player"); }

void Gen_T_Sc::onUpdate() {
  Slider& bar1 = slider_01->component<Slider>();
  // Read before the step, so slider_val1 holds the value bar 1 had when the frame began.
  slider_val1 = bar1.value();
  stepBar(bar1, is_Slider_Stop_01, kBar1Step);
  stepBar(slider_02->component<Slider>(), is_Slider_Stop_02, kBar2Step);
}

// The first press stops bar 1; only the second tests, bar 1's frozen value with bar 2's of now.
void Gen_T_Sc::is_Stop() {
  // The branches need the count from before this press: 0 stops bar 1 and is stored as 2, 2
  // becomes 3 and runs the test, and 3 or more just counts on.
  const int32_t old = Stop_number;
  countUp(Stop_number);
  if (old == kNoStop) {
    is_Slider_Stop_01 = true;
    Stop_number = kBar1Stopped;
    return;
  }
  if (old != kBar1Stopped) return;
  is_Slider_Stop_02 = true;
  if (slider_01->component<Slider>().value() < kBarStartsGenerator) return;
  if (slider_02->component<Slider>().value() < kBarStartsGenerator) return;
  startGenerator();
}

void Gen_T_Sc::startGenerator() {
  log(kStartedLogLine);
  gen_t_Obj->component<Animator>().SetTrigger(kGeneratorTrigger);
  Player_Sc& hub = Player_01->component<Player_Sc>();
  hub.is_SoundPlay3(kGeneratorSound);
  hub.is_PopUP(kStartedText);
  event_Obj->Event_Anim_Text = is_Event_Obj_Anim_Text;
  event_Obj->Event_PopUp_Text = is_Event_Obj_PopUP_Text;
  // evnet_Obj2 may be left empty; the other references used here are needed.
  if (evnet_Obj2) evnet_Obj2->component<Animator>().SetTrigger("is_Move");
}

// The bars keep their values and run on from there.
void Gen_T_Sc::is_Start() {
  gen_t_Obj->component<Animator>().ResetTrigger(kGeneratorTrigger);
  is_Slider_Stop_01 = false;
  is_Slider_Stop_02 = false;
  Stop_number = kNoStop;
  countUp(Reset_Number);
  // Equality shows the warning once, at restart 5, while >= activates the enemy at restart 7 and
  // again at later ones.
  if (Reset_Number == kWarningRestart) Player_01->component<Player_Sc>().is_PopUP(kWarningText);
  if (Reset_Number >= kMonsterRestart) Enemy_Obj->SetActive(true);
}

const Registration genTRegistration =
    ComponentClass<Gen_T_Sc>("Gen_T_Sc")
        .field("slider_01", &Gen_T_Sc::slider_01)
        .field("slider_02", &Gen_T_Sc::slider_02)
        .field("slider_01_f", &Gen_T_Sc::slider_01_f)
        .field("slider_02_f", &Gen_T_Sc::slider_02_f)
        .field("slider_val1", &Gen_T_Sc::slider_val1)
        .field("count", &Gen_T_Sc::count)
        .field("Stop_number", &Gen_T_Sc::Stop_number)
        .field("is_Slider_Stop_01", &Gen_T_Sc::is_Slider_Stop_01)
        .field("is_Slider_Stop_02", &Gen_T_Sc::is_Slider_Stop_02)
        .field("gen_t_Obj", &Gen_T_Sc::gen_t_Obj)
        .field("Player_01", &Gen_T_Sc::Player_01)
        .field("event_Obj", &Gen_T_Sc::event_Obj)
        .field("is_Event_Obj_PopUP_Text", &Gen_T_Sc::is_Event_Obj_PopUP_Text)
        .field("is_Event_Obj_Anim_Text", &Gen_T_Sc::is_Event_Obj_Anim_Text)
        .field("evnet_Obj2", &Gen_T_Sc::evnet_Obj2)
        .field("Reset_Number", &Gen_T_Sc::Reset_Number)
        .field("Enemy_Obj", &Gen_T_Sc::Enemy_Obj)
        .op("is_Stop", &Gen_T_Sc::is_Stop)
        .op("is_Start", &Gen_T_Sc::is_Start);

}  // namespace sw
