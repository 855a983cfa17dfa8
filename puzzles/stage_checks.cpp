// `stairwell check` rules for the lock panels: the dial and the button pad, the valves, the
// symbol rows, the clock and the cabinet, the generator and the typed answer. Each rule names
// the data that would otherwise fail only when a player reaches the panel, or make it unsolvable.
#include <algorithm>
#include <array>
#include <string>

#include "engine/animator.h"
#include "engine/codecs.h"
#include "engine/components.h"
#include "engine/scene.h"
#include "inventory/Item_Slot.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"
#include "puzzles/Cabinet_Box_Sc.h"
#include "puzzles/Cabinet_Main_Sc.h"
#include "puzzles/Clocks_Sc.h"
#include "puzzles/Five_Stage_Puzz.h"
#include "puzzles/Five_Stage_Puzz_Item.h"
#include "puzzles/Gen_T_Sc.h"
#include "puzzles/Last_Puzzle_Sc.h"
#include "puzzles/Text_Box_Sc1.h"
#include "puzzles/dial_Num_Sc.h"
#include "puzzles/hit_Pad_PUzz_Sc.h"
#include "puzzles/stage_check_support.h"

namespace sw {

using namespace puzzle_checks;

namespace {

// Checks that the answers can be shown by a wheel, that the wheels can display a digit, and that
// the reward and the opening sound exist. Problems are reported one by one without stopping, so a
// single run lists them all.
void checkDial(const Panel& panel, const dial_Num_Sc& dial) {
  const std::array<int32_t, 3> answers = {dial.Ok_Num1, dial.Ok_Num2, dial.Ok_Num3};
  const std::array<const ObjectRef*, 3> wheels = {&dial.dial_obj1, &dial.dial_obj2, &dial.dial_obj3};
  // The index starts at 0 but the field names start at 1, so i = 0 reports under Ok_Num1 and
  // dial_obj1. Both arrays must keep the order of the numbered fields, or a problem would name the
  // wrong one.
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    if (answers[i] < 0 || answers[i] > 9)
      panel.problem("Ok_Num" + n,
                    "answer " + std::to_string(answers[i]) + " is no digit 0 to 9: the bag never opens");
    // A null result means the unset reference has already been reported, so the text test is
    // skipped rather than reported twice.
    const GameObject* wheel = required(panel, "dial_obj" + n, *wheels[i]);
    if (wheel && !wheel->tryComponentInChildren<Text>())
      panel.problem("dial_obj" + n, wheel->path() + " and its children have no UI text to show the digit");
  }
  requireComponent<Item_Slot>(panel, "Item_Obj", dial.Item_Obj, "Item_Slot");
  // Sounds are looked up only when the hub exists; without it requireHub has already reported the
  // cause.
  if (requireHub(panel)) requireSound(panel, "Sound_Manager3", kDialOpenSound);
}

// The two images are only switched on and off by the pad, so being set is enough, while Chadangi
// receives an animation trigger and therefore needs an Animator.
void checkPad(const Panel& panel, const hit_Pad_PUzz_Sc& pad) {
  required(panel, "img1", pad.img1);
  required(panel, "img2", pad.img2);
  requireAnimator(panel, "Chadangi", pad.Chadangi);
  if (!requireHub(panel)) return;
  requireSound(panel, "Sound_Manager", kPadPressSound);
  requireSound(panel, "Sound_Manager", kPadOpenSound);
}

// A wrong cell count does not end the check: the cells that are there are still examined, and each
// is named by list and index, such as B_list[2] for the third cell of the second row.
void checkSymbolRow(const Panel& panel, const char* field, const List<ObjectRef>& row) {
  if (row.Count() != kSymbolRowCells)
    panel.problem(field, "holds " + std::to_string(row.Count()) + " cells instead of " +
                             std::to_string(kSymbolRowCells));
  for (int i = 0; i < row.Count(); ++i) {
    const std::string place = std::string(field) + "[" + std::to_string(i) + "]";
    const GameObject* cell = required(panel, place, row[i]);
    // The empty cell has been reported by required, and the component tests below would
    // dereference null.
    if (!cell) continue;
    if (!cell->tryComponent<Five_Stage_Puzz_Item>())
      panel.problem(place, cell->path() + " has no Five_Stage_Puzz_Item");
    if (!cell->tryComponent<Image>()) panel.problem(place, cell->path() + " has no UI image for its symbol");
  }
}

void checkSymbols(const Panel& panel, const Five_Stage_Puzz& symbols) {
  checkSymbolRow(panel, "A_list", symbols.A_list);
  checkSymbolRow(panel, "B_list", symbols.B_list);
  checkSymbolRow(panel, "C_list", symbols.C_list);
  // Fewer targets than columns are accepted; only a surplus is a problem, since such a target
  // would have no column to belong to.
  if (symbols.Puzz_num.Count() > kSymbolRowCells)
    panel.problem("Puzz_num", "holds " + std::to_string(symbols.Puzz_num.Count()) +
                                  " targets, more than the " + std::to_string(kSymbolRowCells) + " columns");
  if (symbols.is_Puzz_num.Count() != symbols.Puzz_num.Count())
    panel.problem("is_Puzz_num",
                  "holds " + std::to_string(symbols.is_Puzz_num.Count()) + " entries but Puzz_num " +
                      std::to_string(symbols.Puzz_num.Count()) +
                      ": an entry past the targets is never written, and a false one keeps the lock shut");
  required(panel, "UI1", symbols.UI1);
  required(panel, "UI2", symbols.UI2);
  const Player_Sc* hub = requireHub(panel);
  if (!hub) return;
  requireSound(panel, "Sound_Manager", kSymbolOpenSound);
  // The door and the barrier belong to the character's hub, not to this panel. Their problems are
  // therefore reported on the panel with an empty field name, and the message says which object is
  // meant.
  const GameObject* door = hub->Door.tryGet();
  if (!door) panel.problem("", "the character's Player_Sc.Door is not set; opening enables its trigger area");
  if (door && !door->tryComponent<TriggerArea>())
    panel.problem("", "the character's door " + door->path() + " has no trigger area to enable");
  // The barrier is optional: an unset ChaDan passes, and testing it first is what allows the
  // dereference after it.
  if (hub->ChaDan && !hub->ChaDan.tryGet()->tryComponent<Animator>())
    panel.problem("", "the character's barrier " + hub->ChaDan.tryGet()->path() + " has no Animator");
}

// Only timer_001 is animated and needs an Animator; for the other references it is enough that
// they are set.
void checkClock(const Panel& panel, const Clocks_Sc& clock) {
  required(panel, "is_H", clock.is_H);
  required(panel, "is_M", clock.is_M);
  required(panel, "is_S", clock.is_S);
  requireAnimator(panel, "timer_001", clock.timer_001);
  required(panel, "memo_Obj", clock.memo_Obj);
  required(panel, "SaDari_Obj", clock.SaDari_Obj);
  if (requireHub(panel)) requireSound(panel, "Sound_Manager", kClockSolvedSound);
}

// The pattern's length is a minimum, so extra drawers raise no problem by their number, yet the
// loop still requires each of them to be set and to carry Cabinet_Box_Sc.
void checkCabinet(const Panel& panel, const Cabinet_Main_Sc& cabinet) {
  if (cabinet.Box_Obj_List.Count() < static_cast<int>(kCabinetPattern.size()))
    panel.problem("Box_Obj_List", "holds " + std::to_string(cabinet.Box_Obj_List.Count()) +
                                      " drawers; the pattern needs " +
                                      std::to_string(kCabinetPattern.size()));
  for (int i = 0; i < cabinet.Box_Obj_List.Count(); ++i) {
    const std::string place = "Box_Obj_List[" + std::to_string(i) + "]";
    const GameObject* drawer = required(panel, place, cabinet.Box_Obj_List[i]);
    if (drawer && !drawer->tryComponent<Cabinet_Box_Sc>())
      panel.problem(place, drawer->path() + " has no Cabinet_Box_Sc");
  }
  requireAnimator(panel, "Drop_Item", cabinet.Drop_Item);
  if (requireHub(panel)) requireSound(panel, "Sound_Manager2", kCabinetDropSound);
}

// The Animator is searched from the drawer's own object downwards, not through a field, so that
// problem carries an empty field name.
void checkDrawer(const Panel& panel, const Cabinet_Box_Sc& drawer) {
  if (!panel.object.tryComponentInChildren<Animator>())
    panel.problem("", "the drawer and its children have no Animator to open and close it");
  requireComponent<Cabinet_Main_Sc>(panel, "Main_Box_Sc", drawer.Main_Box_Sc, "Cabinet_Main_Sc");
  if (!requireHub(panel)) return;
  // These sound numbers are stage data rather than constants, so the field name is passed along
  // and a missing clip points to the value to change.
  requireSound(panel, "Sound_Manager", drawer.Sound_Num, "Sound_Num");
  requireSound(panel, "Sound_Manager", drawer.Sound_Num2, "Sound_Num2");
}

// Reports a missing object and a missing slider as separate problems, then stops, because the
// range tests need the slider itself.
void checkBar(const Panel& panel, const char* field, const ObjectRef& ref) {
  const GameObject* bar = required(panel, field, ref);
  const Slider* slider = bar ? bar->tryComponent<Slider>() : nullptr;
  if (bar && !slider) panel.problem(field, bar->path() + " has no UI slider");
  if (!slider) return;
  // Taking the larger limit makes the test independent of the order in which the limits were
  // entered: a slider with minValue 5 and maxValue 0 is judged by 5.
  if (std::max(slider->minValue, slider->maxValue) < kBarFull)
    panel.problem(field, bar->path() + " ends below " + formatFloat(kBarFull) +
                             ": the bar sticks at its end instead of dropping back to 0");
  if (slider->wholeNumbers)
    panel.problem(field, bar->path() + " takes whole numbers only; bar steps are fractions");
}

void checkGenerator(const Panel& panel, const Gen_T_Sc& generator) {
  checkBar(panel, "slider_01", generator.slider_01);
  checkBar(panel, "slider_02", generator.slider_02);
  requireAnimator(panel, "gen_t_Obj", generator.gen_t_Obj);
  if (!generator.event_Obj) panel.problem("event_Obj", "not set");
  required(panel, "Enemy_Obj", generator.Enemy_Obj);
  // evnet_Obj2 may be left empty; an Animator is demanded only once it is set, unlike gen_t_Obj,
  // which must have both.
  requireOptionalAnimator(panel, "evnet_Obj2", generator.evnet_Obj2);
  if (requireHub(panel)) requireSound(panel, "Sound_Manager3", kGeneratorSound);
}

// A typed answer can turn out right or wrong, and each outcome has its own sound, so both clips
// must be present in the same manager.
void checkTypedAnswer(const Panel& panel, const Text_Box_Sc1& box) {
  requireComponent<InputField>(panel, "intput_text", box.intput_text, "input field");
  if (!requireHub(panel)) return;
  requireSound(panel, "Sound_Manager2", kAnswerWrongSound);
  requireSound(panel, "Sound_Manager2", kAnswerRightSound);
}

// Panel by panel kind, in this order.
void checkPanels(CheckContext& c) {
  // The string becomes the type name in the reported places and is not derived from the template
  // argument, so the two have to be changed together.
  forEach<dial_Num_Sc>(c, "dial_Num_Sc", checkDial);
  forEach<hit_Pad_PUzz_Sc>(c, "hit_Pad_PUzz_Sc", checkPad);
  forEach<Five_Stage_Puzz>(c, "Five_Stage_Puzz", checkSymbols);
  forEach<Clocks_Sc>(c, "Clocks_Sc", checkClock);
  forEach<Cabinet_Main_Sc>(c, "Cabinet_Main_Sc", checkCabinet);
  forEach<Cabinet_Box_Sc>(c, "Cabinet_Box_Sc", checkDrawer);
  forEach<Gen_T_Sc>(c, "Gen_T_Sc", checkGenerator);
  forEach<Text_Box_Sc1>(c, "Text_Box_Sc1", checkTypedAnswer);
}

// The comma expression runs the registration and then yields true, giving the constant a value.
// This happens during static initialization, and since checkPanels is local to this file, it is
// the only way the rule is reached.
const bool registered = (registerStageRule(kPanelRule, checkPanels), true);

}  // namespace

}  // namespace sw
