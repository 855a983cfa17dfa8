#pragma once
// Where the advert screen puts its parts, kept free of SDL and of the advertising service so
// that the renderer and the window agree on the skip button without knowing either.
#include <optional>

#include "engine/math.h"

namespace sw {

// One frame of the advert on screen, as the renderer draws it.
struct AdvertFrame {
  double lengthSeconds = 0;
  double secondsLeft = 0;
  bool skipPressed = false;  // the skip button is held down
};

namespace advert {

// The skip button, in view pixels (bottom right, clear of the progress bar).
inline constexpr Box kSkipButton{436, 1112, 688, 1208};

// The whole seconds the countdown shows: 2.1 seconds left shows 3, and never below 0.
int countdownSeconds(double secondsLeft);

}  // namespace advert

}  // namespace sw
