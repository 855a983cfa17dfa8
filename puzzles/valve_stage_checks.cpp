// `stairwell check` rules for the valve panel: gauges that can take every value the moves reach
// (a gauge that cannot reach its target never ends its move, and then no valve can be thrown
// again), levers that animate, a takeable reward and starting values that can be solved.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/codecs.h"
#include "inventory/Item_Slot.h"
#include "puzzles/Last_Puzzle_Sc.h"
#include "puzzles/stage_check_support.h"

namespace sw::puzzle_checks {

namespace {

using Readings = std::array<float, 3>;

struct Valves {
  Readings start;
  std::array<bool, 3> down;
  std::array<const ComponentRef<Slider>*, 3> gauges;
};

Valves valvesOf(const Last_Puzzle_Sc& p) {
  return {{p.Slider_Obj_Min_01, p.Slider_Obj_Min_02, p.Slider_Obj_Min_03},
          {p.is_Switch_Down, p.is_Switch_Down2, p.is_Switch_Down3},
          {&p.Slider_Obj_01, &p.Slider_Obj_02, &p.Slider_Obj_03}};
}

// The readings once the valves in THROWN (bit k for valve k) have each been thrown once from
// their starting lever positions.
Readings readingsAfter(const Valves& valves, int thrown) {
  Readings readings = valves.start;
  for (int valve = 0; valve < 3; ++valve) {
    if (!(thrown & (1 << valve))) continue;
    const float sign = valves.down[valve] ? -1 : 1;
    for (int gauge = 0; gauge < 3; ++gauge) readings[gauge] += sign * kValveDownChange[valve][gauge];
  }
  return readings;
}

constexpr int kLeverCombinations = 8;

std::string gaugeField(int gauge) { return "Slider_Obj_0" + std::to_string(gauge + 1); }
std::string startField(int gauge) { return "Slider_Obj_Min_0" + std::to_string(gauge + 1); }

// Moves are monotone between lever states, so the lowest and highest states bound every value.
void checkGaugeRange(const Panel& panel, const Valves& valves, int gauge) {
  const Slider* slider = valves.gauges[gauge]->tryGet();
  if (!slider) {
    panel.problem(gaugeField(gauge), "not set");
    return;
  }
  const std::string path = slider->gameObject().path();
  if (slider->wholeNumbers)
    panel.problem(gaugeField(gauge), path + " takes whole numbers only; gauges move by 0.25");
  float lowest = valves.start[gauge], highest = valves.start[gauge];
  for (int thrown = 0; thrown < kLeverCombinations; ++thrown) {
    lowest = std::min(lowest, readingsAfter(valves, thrown)[gauge]);
    highest = std::max(highest, readingsAfter(valves, thrown)[gauge]);
  }
  const float min = std::min(slider->minValue, slider->maxValue),
              max = std::max(slider->minValue, slider->maxValue);
  if (lowest < min || highest > max)
    panel.problem(gaugeField(gauge), path + " holds " + formatFloat(min) + " to " + formatFloat(max) +
                                         " but the valves move it from " + formatFloat(lowest) + " to " +
                                         formatFloat(highest) + ": a move would never end");
}

void checkSolvable(const Panel& panel, const Valves& valves) {
  for (int gauge = 0; gauge < 3; ++gauge) {
    const float quarters = valves.start[gauge] / kValveGaugeStep;
    if (quarters != std::floor(quarters))
      panel.problem(startField(gauge), "starting value " + formatFloat(valves.start[gauge]) +
                                           " is no multiple of 0.25, so the stored references drift");
  }
  for (int thrown = 0; thrown < kLeverCombinations; ++thrown) {
    const Readings readings = readingsAfter(valves, thrown);
    if (std::all_of(readings.begin(), readings.end(), [](float r) { return r == kValveSolvedReading; }))
      return;
  }
  panel.problem("", "no lever positions bring all three gauges to " + formatFloat(kValveSolvedReading) +
                        " from the starting values: the panel cannot be solved");
}

void checkValvePanel(const Panel& panel, const Last_Puzzle_Sc& puzzle) {
  const Valves valves = valvesOf(puzzle);
  for (int gauge = 0; gauge < 3; ++gauge) checkGaugeRange(panel, valves, gauge);
  checkSolvable(panel, valves);
  requireAnimatorInChildren(panel, "is_Switch_Obj", puzzle.is_Switch_Obj);
  requireAnimatorInChildren(panel, "is_Switch_Obj2", puzzle.is_Switch_Obj2);
  requireAnimatorInChildren(panel, "is_Switch_Obj3", puzzle.is_Switch_Obj3);
  const GameObject* reward = required(panel, "item_Obj", puzzle.item_Obj);
  const Item_Slot* pickup = reward ? reward->tryComponent<Item_Slot>() : nullptr;
  if (reward && !pickup) panel.problem("item_Obj", reward->path() + " has no Item_Slot");
  if (pickup && !pickup->is_Get_Ok)
    panel.problem("item_Obj", reward->path() + " is not takeable (is_Get_Ok false): the reward is refused");
}

}  // namespace

void checkValves(CheckContext& context, const GameObject& object, const Last_Puzzle_Sc& puzzle) {
  checkValvePanel(Panel{context, object, "Last_Puzzle_Sc"}, puzzle);
}

}  // namespace sw::puzzle_checks
