/*
 * Takes the step time off TIme_Cost, writes the result into the Time_02 text and recolours that
 * text once when the value has come down to ten. The flag is_Change_Col links the step and the
 * colour change.
 */
#include "world/TIme_Atk_Sc.h"

#include "core/float_text.h"
#include "engine/reflection.h"
#include "world/world_checks.h"

namespace sw {

namespace {
constexpr float kRedFrom = 10.0f;  // seconds left when the text turns red
constexpr Color kDarkRed{0.7f, 0.f, 0.f, 1.f};
// Counts the digits on both sides of the point, so the number of decimals shrinks as the whole
// part grows.
constexpr int kSignificantDigits = 7;
}  // namespace

std::string countdownText(float value) { return generalFloatText(value, kSignificantDigits); }

// Counts game time: the fixed step shrinks with the time scale's slow motion.
void TIme_Atk_Sc::onFixedStep() {
  TIme_Cost -= deltaTime();
  Time_02->setText(countdownText(TIme_Cost));
  // The flag limits the change to one step: going from 10.01 to 9.99 recolours the text, and at
  // 9.97 the flag is already set.
  if (TIme_Cost <= kRedFrom && !is_Change_Col) Col_Changeeeeee();
}

void TIme_Atk_Sc::Col_Changeeeeee() {
  Time_02->color = kDarkRed;
  is_Change_Col = true;
}

const Registration timeAtkRegistration = ComponentClass<TIme_Atk_Sc>("TIme_Atk_Sc")
                                             .field("Time_01", &TIme_Atk_Sc::Time_01)
                                             .field("Time_02", &TIme_Atk_Sc::Time_02)
                                             .field("Time_001", &TIme_Atk_Sc::Time_001)
                                             .field("Time_002", &TIme_Atk_Sc::Time_002)
                                             .field("TIme_Cost", &TIme_Atk_Sc::TIme_Cost)
                                             .field("is_Start", &TIme_Atk_Sc::is_Start)
                                             .field("is_Change_Col", &TIme_Atk_Sc::is_Change_Col)
                                             .op("Col_Changeeeeee", &TIme_Atk_Sc::Col_Changeeeeee)
                                             .check(world_checks::kRelayRule, world_checks::checkCountdown);

}  // namespace sw
