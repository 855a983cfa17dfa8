// The front end draws the live rig's view through the main camera, with what rides on it.
#include "engine/components.h"
#include "tests/unit/platform_fixture.h"

namespace {

using sw::test::DrawFixture;
using sw::test::near;
using sw::test::show;

TEST(CameraRigDraw, TheWindowShowsTheLiveRigsViewAndTheMainCamerasRiders) {
  DrawFixture f;
  // The badge's local z of 10 cancels the camera's -10, which puts it at world (0, -5, 0), in the
  // same plane as the red square.
  ASSERT_TRUE(f.load(R"({ "objects": [
    { "name": "Main", "position": [0, 0, -10], "components": [ { "type": "Camera" } ],
      "children": [ { "name": "Badge", "position": [0, -5, 10],
        "components": [ { "type": "SpriteRenderer", "sprite": "green.svg", "size": [1, 1] } ] } ] },
    { "name": "Rig", "active": false, "position": [20, 0, -10], "components": [ { "type": "Camera", "rig": true } ] },
    { "name": "Red", "position": [20, 0], "components": [ { "type": "SpriteRenderer", "sprite": "red.svg", "size": [1, 1] } ] }
  ] })"));
  auto before = f.draw();
  ASSERT_TRUE(before);
  EXPECT_FALSE(near(sw::pixelAt(*before, 360, 640), 255, 0, 0)) << "the square is off screen at first";
  // The lookup has to find the rig while it is still inactive, since front() needs a non-empty
  // result.
  f.engine->scene()->findPath("Rig").front()->SetActive(true);
  f.engine->frame(1.0 / 60);
  auto after = f.draw();
  ASSERT_TRUE(after);
  auto centre = sw::pixelAt(*after, 360, 640);
  EXPECT_TRUE(near(centre, 255, 0, 0)) << show(centre);
  // The main camera now stands at x 20, so its child is at (20, -5): 5 units below the centre at
  // 100 pixels each gives 640 + 500 = 1140.
  auto badge = sw::pixelAt(*after, 360, 1140);
  EXPECT_TRUE(near(badge, 0, 255, 0)) << show(badge);
}

}  // namespace
