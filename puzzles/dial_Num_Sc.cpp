/*
 * Turns three digit wheels and tests the combination after each turn, so the last right digit
 * opens the lock without a confirming press. The three turn operations share advance, which
 * changes the digit, runs is_Ok_Num and then updates the wheel's text. Opening marks the item slot
 * as ready to take and hides the dial.
 */
#include "puzzles/dial_Num_Sc.h"

#include <string>

#include "engine/components.h"
#include "engine/reflection.h"
#include "inventory/Item_Slot.h"
#include "player/Player_Sc.h"

namespace sw {

namespace {
constexpr int32_t kHighestDigit = 9;
const char* const kBagOpenedText = "가방의 잠금이 풀렸다";
}  // namespace

void dial_Num_Sc::onCreate() { Player_01 = findWithTag("Player"); }

void dial_Num_Sc::is_dial_Num_Next_01() { advance(num01, dial_obj1); }
void dial_Num_Sc::is_dial_Num_Next_02() { advance(num02, dial_obj2); }
void dial_Num_Sc::is_dial_Num_Next_03() { advance(num03, dial_obj3); }

// A digit the scene set above 9 (or at the largest integer) wraps to 0 like a 9 does.
void dial_Num_Sc::advance(int32_t& digit, const ObjectRef& wheel) {
  // A 3 becomes 4 and a 9 becomes 0. Comparing before adding keeps the largest integer from
  // overflowing. Turning cannot produce a digit above 9, so a higher Ok_Num would be out of reach.
  digit = digit >= kHighestDigit ? 0 : digit + 1;
  // digit refers to the num field itself, so the test already sees the new value; with a copy it
  // would lag one turn behind.
  is_Ok_Num();
  // The wheel shows its new digit even when the test has just hidden the dial.
  wheel->componentInChildren<Text>().setText(std::to_string(digit));
}

void dial_Num_Sc::is_Ok_Num() {
  // With the answer 4, 0, 7 and the wheels at 4, 0, 6, one turn of the third wheel gets past this
  // line.
  if (Ok_Num1 != num01 || Ok_Num2 != num02 || Ok_Num3 != num03) return;
  Player_Sc& hub = Player_01->component<Player_Sc>();
  hub.is_SoundPlay3(kDialOpenSound);
  hub.is_PopUP(kBagOpenedText);
  // Sets a flag on the slot and hands nothing over here.
  Item_Obj->component<Item_Slot>().is_Get_Ok = true;
  gameObject().SetActive(false);
}

// is_Ok_Num is registered too, so the combination can be tested by name without turning a wheel.
const Registration dialNumRegistration = ComponentClass<dial_Num_Sc>("dial_Num_Sc")
                                             .field("Player_01", &dial_Num_Sc::Player_01)
                                             .field("Ok_Num1", &dial_Num_Sc::Ok_Num1)
                                             .field("Ok_Num2", &dial_Num_Sc::Ok_Num2)
                                             .field("Ok_Num3", &dial_Num_Sc::Ok_Num3)
                                             .field("num01", &dial_Num_Sc::num01)
                                             .field("num02", &dial_Num_Sc::num02)
                                             .field("num03", &dial_Num_Sc::num03)
                                             .field("dial_obj1", &dial_Num_Sc::dial_obj1)
                                             .field("dial_obj2", &dial_Num_Sc::dial_obj2)
                                             .field("dial_obj3", &dial_Num_Sc::dial_obj3)
                                             .field("Item_Obj", &dial_Num_Sc::Item_Obj)
                                             .op("is_dial_Num_Next_01", &dial_Num_Sc::is_dial_Num_Next_01)
                                             .op("is_dial_Num_Next_02", &dial_Num_Sc::is_dial_Num_Next_02)
                                             .op("is_dial_Num_Next_03", &dial_Num_Sc::is_dial_Num_Next_03)
                                             .op("is_Ok_Num", &dial_Num_Sc::is_Ok_Num);

}  // namespace sw
