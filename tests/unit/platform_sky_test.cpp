// The night sky behind the world of scenes whose sky material has a fade value: darker overhead
// than at the rusty horizon, paling towards dawn as the value rises, under the world's sprites.
#include "flow/Image_Fade_Sc.h"
#include "platform/sky.h"
#include "tests/unit/platform_fixture.h"

namespace {

using sw::test::DrawFixture;
using sw::test::near;
using sw::test::show;

const char* const kStage = R"({ "objects": [
  { "name": "Camera", "position": [0, 0, -10], "components": [ { "type": "Camera", "size": 6.4 } ] },
  { "name": "Fade", "components": [ { "type": "Image_Fade_Sc", "value": 0 } ] },
  { "name": "Box", "position": [0, 0], "components": [ { "type": "SpriteRenderer", "sprite": "red.svg" } ] }
] })";

struct Average {
  double r = 0, g = 0, b = 0;
  double brightness() const { return r + g + b; }
};

// The mean colour of a whole row (a star or two hardly moves it).
Average rowAt(const SDL_Surface& shot, int y) {
  Average mean;
  for (int x = 0; x < shot.w; ++x) {
    SDL_Color c = sw::pixelAt(shot, x, y);
    mean.r += c.r;
    mean.g += c.g;
    mean.b += c.b;
  }
  mean.r /= shot.w;
  mean.g /= shot.w;
  mean.b /= shot.w;
  return mean;
}

sw::sdl::Surface shotWithValue(DrawFixture& f, float value) {
  f.engine->scene()->findPath("Fade")[0]->component<sw::Image_Fade_Sc>().value = value;
  f.engine->frame(1.0 / 60);
  return f.draw();
}

TEST(PlatformSky, PalesFromNightToDawnWithTheFadeValue) {
  DrawFixture f;
  ASSERT_TRUE(f.load(kStage));
  auto night = shotWithValue(f, 0);
  auto halfway = shotWithValue(f, 0.5f);
  auto dawn = shotWithValue(f, 1);
  ASSERT_TRUE(night && halfway && dawn);
  Average top0 = rowAt(*night, 20), top5 = rowAt(*halfway, 20), top1 = rowAt(*dawn, 20);
  EXPECT_LT(top0.brightness(), top5.brightness());
  EXPECT_LT(top5.brightness(), top1.brightness());
  // Deep blue overhead, a dim rust at the horizon.
  Average low0 = rowAt(*night, 1270);
  EXPECT_GT(top0.b, top0.r + 10);
  EXPECT_GT(low0.r, low0.b + 10);
  EXPECT_LT(top0.brightness(), 3 * 50);
  // The world is drawn over the sky.
  EXPECT_TRUE(near(sw::pixelAt(*dawn, 360, 640), 255, 0, 0)) << show(sw::pixelAt(*dawn, 360, 640));
}

TEST(PlatformSky, ValuesOutsideTheRangeAreHeldAtTheEnds) {
  struct Case {
    float value, same;
  } cases[] = {{-3, 0}, {7, 1}};
  for (const Case& c : cases) {
    DrawFixture f;
    ASSERT_TRUE(f.load(kStage));
    auto outside = shotWithValue(f, c.value);
    auto end = shotWithValue(f, c.same);
    ASSERT_TRUE(outside && end);
    for (int y : {20, 640, 1270}) {
      Average a = rowAt(*outside, y), b = rowAt(*end, y);
      EXPECT_NEAR(a.brightness(), b.brightness(), 1.0) << c.value << " at row " << y;
    }
  }
  EXPECT_EQ(sw::sky::colourAt(0.5f, NAN), sw::sky::colourAt(0.5f, 0));
}

TEST(PlatformSky, ASceneWithoutTheValueKeepsThePlainBackground) {
  DrawFixture f;
  ASSERT_TRUE(f.load(R"({ "objects": [
    { "name": "Camera", "position": [0, 0, -10], "components": [ { "type": "Camera", "size": 6.4 } ] } ] })"));
  auto shot = f.draw();
  ASSERT_TRUE(shot);
  const int* bg = sw::test::kBackground;
  for (int y : {20, 1270}) EXPECT_TRUE(near(sw::pixelAt(*shot, 360, y), bg[0], bg[1], bg[2], 2)) << y;
}

}  // namespace
