// The reference screen and the camera's view: input, UI hit tests and drawing share one
// conversion, and a camera that would show nothing is refused when the scene loads.
#include <gtest/gtest.h>

#include <string>

#include "engine/view.h"
#include "tests/unit/engine_fixture.h"

namespace sw {
namespace {

using test::EngineFixture;

std::string withCamera(const std::string& size) {
  return R"({ "objects": [ { "name": "Eye", "position": [2, -1, -10], "components": [ { "type": "Camera", "size": )" +
         size + R"( } ] } ] })";
}

TEST(View, ACameraOfSizeZeroOrLessIsALoadErrorWithItsPlace) {
  for (const char* size : {"0", "-2.5"}) {
    EngineFixture f;
    auto errors = f.load(withCamera(size));
    ASSERT_EQ(errors.size(), 1u) << size;
    EXPECT_EQ(errors[0].rfind("scene.json: object Eye, component Camera, field size: ", 0), 0u) << errors[0];
    EXPECT_EQ(f.engine().scene(), nullptr);
  }
}

TEST(View, ScreenAndWorldAgreeAtEveryCameraSize) {
  for (float size : {6.4f, 1.0f, 12.5f}) {
    EngineFixture f;
    ASSERT_TRUE(f.load(withCamera(std::to_string(size))).empty());
    const View view = f.engine().view();
    // The camera's centre is the screen's centre, and one world unit is pixelsPerUnit pixels.
    const Vec2 centre = f.engine().worldToScreen({2, -1, 0});
    EXPECT_FLOAT_EQ(centre.x, kReferenceWidth / 2.f);
    EXPECT_FLOAT_EQ(centre.y, kReferenceHeight / 2.f);
    EXPECT_FLOAT_EQ(view.pixelsPerUnit(), kReferenceHeight / 2.f / size);
    const Vec2 above = f.engine().worldToScreen({3, 0, 0});
    EXPECT_NEAR(above.x - centre.x, view.pixelsPerUnit(), 1e-3) << size;
    EXPECT_NEAR(centre.y - above.y, view.pixelsPerUnit(), 1e-3) << size;
    for (Vec2 p : {Vec2{0, 0}, Vec2{720, 1280}, Vec2{123.5f, 987.25f}}) {
      const Vec2 back = f.engine().worldToScreen(f.engine().screenToWorld(p));
      EXPECT_NEAR(back.x, p.x, 1e-2) << size;
      EXPECT_NEAR(back.y, p.y, 1e-2) << size;
    }
  }
}

}  // namespace
}  // namespace sw
