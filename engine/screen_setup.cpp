#include "engine/screen_setup.h"

#include <cstdint>
#include <limits>

#include "engine/engine.h"
#include "engine/view.h"

namespace sw {

namespace {
// The reference screen's aspect, 1280:720 = 16:9.
constexpr int64_t kAspectHeight = kReferenceHeight / 80;
constexpr int64_t kAspectWidth = kReferenceWidth / 80;
static_assert(kAspectHeight * kReferenceWidth == kAspectWidth * kReferenceHeight);
}  // namespace

void useReferenceScreen(Engine& engine) { engine.setResolution(kReferenceWidth, kReferenceHeight, true); }

void fitScreenToDeviceWidth(Engine& engine) {
  const int width = engine.device().screenWidth();
  // Wide in 64 bits so that no device width can overflow the height.
  const int64_t height = kAspectHeight * width / kAspectWidth;
  const int64_t limit = std::numeric_limits<int>::max();
  engine.setResolution(width, static_cast<int>(height > limit ? limit : height), true);
}

}  // namespace sw
