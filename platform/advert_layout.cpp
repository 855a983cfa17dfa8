#include "platform/advert_layout.h"

#include <cmath>

namespace sw::advert {

int countdownSeconds(double secondsLeft) {
  if (!std::isfinite(secondsLeft) || secondsLeft <= 0) return 0;
  return static_cast<int>(std::ceil(secondsLeft));
}

}  // namespace sw::advert
