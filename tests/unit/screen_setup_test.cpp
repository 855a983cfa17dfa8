// The portrait screen a stage sets at its start: the device's width and 16:9 of it as the height,
// rounded toward zero.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/screen_setup.h"

namespace {

class WideDevice : public sw::Device {
 public:
  explicit WideDevice(int width) : width_(width) {}
  int screenWidth() const override { return width_; }
  // Each size is kept in call order, so the test can compare the whole history and not just the
  // last resolution.
  void setResolution(int width, int height, bool fullscreen) override {
    EXPECT_TRUE(fullscreen);
    set.emplace_back(width, height);
  }
  std::vector<std::pair<int, int>> set;

 private:
  int width_;
};

TEST(ScreenSetup, FitsTheDeviceWidthAtSixteenNinths) {
  // 1000 * 16 / 9 is 1777.8 and must give 1777; 1 * 16 / 9 is 1.8 and must give 1.
  const struct { int width, height; } cases[] = {{720, 1280}, {1080, 1920}, {1000, 1777}, {1, 1}};
  for (const auto& c : cases) {
    WideDevice device(c.width);
    auto prefs = sw::makeMemoryPreferences();
    sw::EngineSetup setup;
    setup.prefs = prefs.get();
    setup.device = &device;
    sw::Engine engine(setup);
    sw::useReferenceScreen(engine);
    sw::fitScreenToDeviceWidth(engine);
    // The reference screen's 720x1280 comes first and the fitted size second; an extra or missing
    // call fails too, even at width 720 where both are equal.
    const std::vector<std::pair<int, int>> expected = {{720, 1280}, {c.width, c.height}};
    EXPECT_EQ(device.set, expected) << c.width;
  }
}

}  // namespace
