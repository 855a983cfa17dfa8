/*
 * Arithmetic for the advert: whole seconds left, and a colour swinging between two fixed ones.
 */
#include "platform/advert_layout.h"

#include <cmath>

#include "platform/ui_style.h"

namespace sw::advert {

int countdownSeconds(double secondsLeft) {
  if (!std::isfinite(secondsLeft) || secondsLeft <= 0) return 0;
  return static_cast<int>(std::ceil(secondsLeft));
}

}  // namespace sw::advert

namespace sw::advert_style {

Color videoColour(float height, double phase) {
  // Maps the sine to 0..1: height 0.5 at phase 0.5 gives sin(π/2), so t = 1, full amber.
  double wave = 0.5 + 0.5 * std::sin(2 * M_PI * (height * 1.5 - phase));
  float t = float(wave);
  return {kVideoTeal.r + (kVideoAmber.r - kVideoTeal.r) * t,
          kVideoTeal.g + (kVideoAmber.g - kVideoTeal.g) * t,
          kVideoTeal.b + (kVideoAmber.b - kVideoTeal.b) * t, 1};
}

}  // namespace sw::advert_style
