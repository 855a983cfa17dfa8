/*
 * Moves three gauges by a quarter unit per frame toward targets set by the thrown valve, and tests
 * the readings when the move ends. startMove marks a valve as moving; onUpdate then calls its down
 * and up steps, and runStep lets a step through if it fits the lever position. Targets are the
 * stored references plus the valve's changes, so the references must stay fixed until all three
 * gauges have arrived. Small accessors map an index from 0 to 2 to the numbered fields.
 */
#include "puzzles/Last_Puzzle_Sc.h"

#include "engine/animator.h"
#include "engine/reflection.h"
#include "inventory/Item_Slot.h"
#include "puzzles/stage_check_support.h"

namespace sw {

namespace {
using MoveStep = Last_Puzzle_Sc::MoveStep;

// A step moves the other two gauges first, in gauge order, and the valve's own gauge last.
constexpr MoveStep step(int valve, bool up) {
  // Valve index 1 gives first 0 and second 2, so its down step lists gauge 0 by -5, gauge 2 by -15
  // and its own gauge 1 by +25. The up step has the same order with the signs turned.
  const float sign = up ? -1 : 1;
  const int first = valve == 0 ? 1 : 0;
  const int second = valve == 2 ? 1 : 2;
  return {valve,
          up,
          {{first, sign * kValveDownChange[valve][first]},
           {second, sign * kValveDownChange[valve][second]},
           {valve, sign * kValveDownChange[valve][valve]}}};
}

// The second argument also becomes the lever position the step needs: a down step runs while
// leverDown is false, an up step while it is true.
constexpr MoveStep kValve1Down = step(0, false);
constexpr MoveStep kValve1Up = step(0, true);
constexpr MoveStep kValve2Down = step(1, false);
constexpr MoveStep kValve2Up = step(1, true);
constexpr MoveStep kValve3Down = step(2, false);
constexpr MoveStep kValve3Up = step(2, true);

const char* const kLeverTrigger = "is_Move";
}  // namespace

void Last_Puzzle_Sc::onStart() {
  Player = findWithTag("Player");
  // The starting readings come from the reference fields, so whatever the sliders showed before is
  // overwritten.
  for (int gauge = 0; gauge < 3; ++gauge) slider(gauge).setValue(reference(gauge));
  // The idle flags default to false, and startMove refuses every press while one of them is false.
  for (int valve = 0; valve < 3; ++valve) idle(valve) = true;
  for (int gauge = 0; gauge < 3; ++gauge) copy(gauge) = reference(gauge);
}

// The down step runs before the up step, so the frame that ends a down move also takes one
// step back up; the next move still heads for targets taken from the stored references.
void Last_Puzzle_Sc::onUpdate() {
  if (is_Start_Velve_01) {
    // If gauge 0 starts at 30, valve 0's down move ends at 50. That reading is stored and tested,
    // and then the up step takes the gauge to 49.75 in the same frame. An up move has no such
    // extra step, because the down step was already passed over in that frame.
    is_Lever_Up_Down_1();
    is_Lever_Up_1();
  }
  if (is_Start_Velve_02) {
    is_Lever_Up_Down_2();
    is_Lever_Up_2();
  }
  if (is_Start_Velve_03) {
    is_Lever_Up_Down_3();
    is_Lever_Up_3();
  }
}

void Last_Puzzle_Sc::is_Start_Velve_01_On() { startMove(0); }
void Last_Puzzle_Sc::is_Start_Velve_02_On() { startMove(1); }
void Last_Puzzle_Sc::is_Start_Velve_03_On() { startMove(2); }

// Only one valve moves at a time: a press during a move is ignored.
void Last_Puzzle_Sc::startMove(int valve) {
  if (!is_Start_Velve_01_Ok || !is_Start_Velve_02_Ok || !is_Start_Velve_03_Ok) return;
  lever(valve)->componentInChildren<Animator>().SetTrigger(kLeverTrigger);
  // The gauges first move in an onUpdate that finds this flag set. The idle flag cleared below
  // keeps other presses out until runStep sets it again.
  moving(valve) = true;
  idle(valve) = false;
}

void Last_Puzzle_Sc::is_Lever_Up_Down_1() { runStep(kValve1Down); }
void Last_Puzzle_Sc::is_Lever_Up_1() { runStep(kValve1Up); }
void Last_Puzzle_Sc::is_Lever_Up_Down_2() { runStep(kValve2Down); }
void Last_Puzzle_Sc::is_Lever_Up_2() { runStep(kValve2Up); }
void Last_Puzzle_Sc::is_Lever_Up_Down_3() { runStep(kValve3Down); }
void Last_Puzzle_Sc::is_Lever_Up_3() { runStep(kValve3Up); }

void Last_Puzzle_Sc::runStep(const MoveStep& step) {
  // leverDown changes when a move ends, so during a move one of the valve's two steps returns here
  // and the other does the work.
  if (leverDown(step.valve) != step.leverDown) return;
  for (const auto& change : step.changes) moveGauge(change);
  // A separate loop, because returning from the first one would leave the later gauges unmoved in
  // that frame. Gauges that arrive early wait: with all gauges on their references, valve 0's down
  // move takes 60 frames for gauge 1, 40 for gauge 2 and 80 for gauge 0.
  for (const auto& change : step.changes)
    if (!reached(change)) return;
  // Must follow the arrival test: new references in mid-move would shift the targets that
  // moveGauge and reached work out from them.
  storeReferences();
  moving(step.valve) = false;
  idle(step.valve) = true;
  // Makes the next throw of this valve run the opposite step, which undoes the changes of this
  // one.
  leverDown(step.valve) = !step.leverDown;
  is_PopUP();
}

// A gauge moves only while it is short of its target and stops at the first value at or past it.
void Last_Puzzle_Sc::moveGauge(const GaugeChange& change) {
  Slider& gauge = slider(change.gauge);
  // Measured from the stored reference and not from the current value; otherwise the target would
  // run ahead of the gauge and never be met.
  const float target = reference(change.gauge) + change.change;
  if (change.change > 0 && gauge.value() < target) gauge.setValue(gauge.value() + kValveGaugeStep);
  if (change.change < 0 && gauge.value() > target) gauge.setValue(gauge.value() - kValveGaugeStep);
}

bool Last_Puzzle_Sc::reached(const GaugeChange& change) {
  const float value = slider(change.gauge).value();
  const float target = reference(change.gauge) + change.change;
  // The comparisons are the opposites of those in moveGauge, so a gauge counts as arrived exactly
  // when it would no longer move.
  return change.change > 0 ? value >= target : value <= target;
}

void Last_Puzzle_Sc::storeReferences() {
  for (int gauge = 0; gauge < 3; ++gauge) {
    // Takes the reading itself and not the computed target, so a gauge that stopped past its
    // target starts the next move from where it stands.
    reference(gauge) = slider(gauge).value();
    copy(gauge) = reference(gauge);
  }
}

// The reward is handed over whatever the take attempt does (a full bar refuses it).
void Last_Puzzle_Sc::is_PopUP() {
  // Exact comparison suits these values: quarter steps and whole changes are exact in float, so
  // references that are multiples of 0.25 can land on 50 itself.
  for (int gauge = 0; gauge < 3; ++gauge)
    if (slider(gauge).value() != kValveSolvedReading) return;
  item_Obj->component<Item_Slot>().is_Item_Get();
  gameObject().SetActive(false);
}

// This and the accessors below return references, so that callers can assign to the field through
// them. An index other than 0 or 1 selects the third field.
bool& Last_Puzzle_Sc::leverDown(int valve) {
  return valve == 0 ? is_Switch_Down : valve == 1 ? is_Switch_Down2 : is_Switch_Down3;
}
bool& Last_Puzzle_Sc::moving(int valve) {
  return valve == 0 ? is_Start_Velve_01 : valve == 1 ? is_Start_Velve_02 : is_Start_Velve_03;
}
bool& Last_Puzzle_Sc::idle(int valve) {
  return valve == 0 ? is_Start_Velve_01_Ok : valve == 1 ? is_Start_Velve_02_Ok : is_Start_Velve_03_Ok;
}
float& Last_Puzzle_Sc::reference(int gauge) {
  return gauge == 0 ? Slider_Obj_Min_01 : gauge == 1 ? Slider_Obj_Min_02 : Slider_Obj_Min_03;
}
float& Last_Puzzle_Sc::copy(int gauge) { return gauge == 0 ? Temp_01 : gauge == 1 ? Temp_02 : Temp_03; }
Slider& Last_Puzzle_Sc::slider(int gauge) {
  return (gauge == 0 ? Slider_Obj_01 : gauge == 1 ? Slider_Obj_02 : Slider_Obj_03).get();
}
const ObjectRef& Last_Puzzle_Sc::lever(int valve) const {
  return valve == 0 ? is_Switch_Obj : valve == 1 ? is_Switch_Obj2 : is_Switch_Obj3;
}

// The single steps and is_PopUP are registered beside the three valve presses, so they can also be
// called by name, outside onUpdate.
const Registration lastPuzzleRegistration =
    ComponentClass<Last_Puzzle_Sc>("Last_Puzzle_Sc")
        .field("is_Switch_Obj", &Last_Puzzle_Sc::is_Switch_Obj)
        .field("is_Switch_Down", &Last_Puzzle_Sc::is_Switch_Down)
        .field("Slider_Obj_01", &Last_Puzzle_Sc::Slider_Obj_01)
        .field("Slider_Obj_Min_01", &Last_Puzzle_Sc::Slider_Obj_Min_01)
        .field("is_Start_Velve_01", &Last_Puzzle_Sc::is_Start_Velve_01)
        .field("is_Start_Velve_01_Ok", &Last_Puzzle_Sc::is_Start_Velve_01_Ok)
        .field("Temp_01", &Last_Puzzle_Sc::Temp_01)
        .field("is_Switch_Obj2", &Last_Puzzle_Sc::is_Switch_Obj2)
        .field("is_Switch_Down2", &Last_Puzzle_Sc::is_Switch_Down2)
        .field("Slider_Obj_02", &Last_Puzzle_Sc::Slider_Obj_02)
        .field("Slider_Obj_Min_02", &Last_Puzzle_Sc::Slider_Obj_Min_02)
        .field("is_Start_Velve_02", &Last_Puzzle_Sc::is_Start_Velve_02)
        .field("is_Start_Velve_02_Ok", &Last_Puzzle_Sc::is_Start_Velve_02_Ok)
        .field("Temp_02", &Last_Puzzle_Sc::Temp_02)
        .field("is_Switch_Obj3", &Last_Puzzle_Sc::is_Switch_Obj3)
        .field("is_Switch_Down3", &Last_Puzzle_Sc::is_Switch_Down3)
        .field("Slider_Obj_03", &Last_Puzzle_Sc::Slider_Obj_03)
        .field("Slider_Obj_Min_03", &Last_Puzzle_Sc::Slider_Obj_Min_03)
        .field("is_Start_Velve_03", &Last_Puzzle_Sc::is_Start_Velve_03)
        .field("is_Start_Velve_03_Ok", &Last_Puzzle_Sc::is_Start_Velve_03_Ok)
        .field("Temp_03", &Last_Puzzle_Sc::Temp_03)
        .field("Player", &Last_Puzzle_Sc::Player)
        .field("item_Obj", &Last_Puzzle_Sc::item_Obj)
        .op("is_Start_Velve_01_On", &Last_Puzzle_Sc::is_Start_Velve_01_On)
        .op("is_Start_Velve_02_On", &Last_Puzzle_Sc::is_Start_Velve_02_On)
        .op("is_Start_Velve_03_On", &Last_Puzzle_Sc::is_Start_Velve_03_On)
        .op("is_Lever_Up_Down_1", &Last_Puzzle_Sc::is_Lever_Up_Down_1)
        .op("is_Lever_Up_1", &Last_Puzzle_Sc::is_Lever_Up_1)
        .op("is_Lever_Up_Down_2", &Last_Puzzle_Sc::is_Lever_Up_Down_2)
        .op("is_Lever_Up_2", &Last_Puzzle_Sc::is_Lever_Up_2)
        .op("is_Lever_Up_Down_3", &Last_Puzzle_Sc::is_Lever_Up_Down_3)
        .op("is_Lever_Up_3", &Last_Puzzle_Sc::is_Lever_Up_3)
        .op("is_PopUP", &Last_Puzzle_Sc::is_PopUP)
        .check(puzzle_checks::kValveRule, puzzle_checks::checkValves);

}  // namespace sw
