// The advert screen, off screen: it covers the world and the UI, shows the badge, the countdown
// and the skip button, moves with the advert's clock, and only a click on the skip button skips.
#include <cmath>

#include "ads/HintAdsManager.h"
#include "ads/ad_service.h"
#include "app/advert_bridge.h"
#include "tests/unit/platform_fixture.h"

namespace {

using sw::test::DrawFixture;
using sw::test::near;
using sw::test::show;

// The red wall is larger than the view and the green panel is a 200-pixel square at its centre.
// Without an advert a pixel is therefore green in the middle and red outside the panel, which lets
// the cover test tell whether either shows through.
const char* const kStage = R"({ "objects": [
  { "name": "Camera", "position": [0, 0, -10], "components": [ { "type": "Camera", "size": 6.4 } ] },
  { "name": "Wall", "components": [ { "type": "SpriteRenderer", "sprite": "red.svg", "size": [8, 13] } ] },
  { "name": "Marker" },
  { "name": "Hints", "components": [ { "type": "HintAdsManager", "hint_Obj": "@Marker", "hint_PopUp": "@Marker" } ] },
  { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Panel", "components": [ { "type": "Rect", "size": [200, 200] }, { "type": "Image", "sprite": "green.svg" } ] } ] }
] })";

// The click points are derived from the box the advert code itself uses, so they follow the button
// if it is moved or resized.
const sw::Box& kSkip = sw::advert::kSkipButton;
const sw::Vec2 kOnSkip{(kSkip.minX + kSkip.maxX) / 2, (kSkip.minY + kSkip.maxY) / 2};
const sw::Vec2 kBesideSkip{kSkip.minX - 30, kOnSkip.y};

struct AdvertRig {
  sw::AdvertBridge advert;  // outlives the engine that presents on it
  DrawFixture f;
  sw::ads::AdService* service = nullptr;

  AdvertRig() {
    // A failed load leaves service null. Each test that uses the rig asserts on service first,
    // because start() and the skip checks go through the loaded engine.
    if (!f.load(kStage)) return;
    service = &sw::ads::AdService::of(*f.engine);
    service->setPresenter(&advert);
  }
  void start() {
    f.engine->scene()->findPath("Hints")[0]->component<sw::HintAdsManager>().ShowRewarded();
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) f.engine->frame(1.0 / 60);
  }
  // Draws the game with whatever the bridge holds at this moment. Before start() that is no
  // advert, so the same call also gives the plain game picture. A drawing error is recorded as a
  // failure and returns an empty surface, so callers check the result before reading pixels.
  sw::sdl::Surface draw() {
    sw::DrawExtras extras;
    extras.advert = advert.frame();
    auto drawn = sw::drawOffscreen(*f.engine, {sw::layout::kViewWidth, sw::layout::kViewHeight}, extras);
    if (auto* error = std::get_if<std::string>(&drawn)) {
      ADD_FAILURE() << *error;
      return nullptr;
    }
    return std::move(std::get<sw::sdl::Surface>(drawn));
  }
};

TEST(PlatformAdvert, TheCountdownShowsTheWholeSecondsStillToCome) {
  struct Case {
    double left;
    int shown;
  } cases[] = {{5, 5}, {4.01, 5}, {4, 4}, {0.2, 1}, {0, 0}, {-1, 0}, {NAN, 0}};
  for (const Case& c : cases) EXPECT_EQ(sw::advert::countdownSeconds(c.left), c.shown) << c.left;
}

TEST(PlatformAdvert, CoversTheGameWithTheBadgeTheCountdownAndTheSkipButton) {
  AdvertRig rig;
  ASSERT_TRUE(rig.service);
  auto before = rig.draw();
  ASSERT_TRUE(before);
  EXPECT_TRUE(near(sw::pixelAt(*before, 360, 640), 0, 255, 0)) << "the UI shows while no advert is on";
  rig.start();
  ASSERT_TRUE(rig.advert.frame());
  auto shot = rig.draw();
  ASSERT_TRUE(shot);
  // The first point lies over the green panel and the other two over the red wall. The wide
  // tolerance of 60 also rejects a game colour that is only slightly darkened by the cover.
  for (auto [x, y] : {std::pair{360, 640}, {20, 300}, {700, 1000}}) {
    SDL_Color c = sw::pixelAt(*shot, x, y);
    EXPECT_FALSE(near(c, 255, 0, 0, 60) || near(c, 0, 255, 0, 60)) << x << "," << y << " " << show(c);
  }
  EXPECT_TRUE(near(sw::pixelAt(*shot, 34, 42), 230, 194, 92)) << "the advert badge";
  // One pixel in from the left edge at mid-height hits the border; twelve pixels in from the
  // corner, below, is already past it on the panel.
  EXPECT_TRUE(near(sw::pixelAt(*shot, int(kSkip.minX) + 1, int(kOnSkip.y)), 245, 242, 235))
      << "the skip border";
  EXPECT_TRUE(near(sw::pixelAt(*shot, int(kSkip.minX) + 12, int(kSkip.minY) + 12), 20, 20, 20, 30))
      << "the skip button's dark panel";

  // Held down, the button's border dims.
  rig.advert.press(kOnSkip);
  auto held = rig.draw();
  ASSERT_TRUE(held);
  SDL_Color edge = sw::pixelAt(*held, int(kSkip.minX) + 1, int(kOnSkip.y));
  // The border's red was 245 when not held, so anything below 200 is a clear dimming and not
  // rounding.
  EXPECT_LT(edge.r, 200) << show(edge);
}

TEST(PlatformAdvert, TheVideoMovesWithTheAdvertsClock) {
  AdvertRig rig;
  ASSERT_TRUE(rig.service);
  rig.start();
  auto early = rig.draw();
  // Sixty frames of 1/60 second move the clock on by about one second.
  rig.frames(60);
  auto later = rig.draw();
  ASSERT_TRUE(early && later);
  int differing = 0;
  // Samples 25 points down one column, from y 120 to 1080. At least six must change by more than
  // the tolerance of 4, so a small local change is not enough.
  for (int y = 120; y < 1100; y += 40) {
    SDL_Color a = sw::pixelAt(*early, 10, y), b = sw::pixelAt(*later, 10, y);
    differing += !near(a, b.r, b.g, b.b, 4);
  }
  EXPECT_GT(differing, 5);
}

TEST(PlatformAdvert, OnlyAPressAndAReleaseBothOnTheSkipButtonSkip) {
  struct Case {
    const char* what;
    sw::Vec2 press, release;
    bool skips;
  } cases[] = {
      {"a click on the button", kOnSkip, kOnSkip, true},
      {"pressed on it, let go beside it", kOnSkip, kBesideSkip, false},
      {"pressed beside it, let go on it", kBesideSkip, kOnSkip, false},
      {"a click on the video", {360, 640}, {360, 640}, false},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh rig, since a skip ends the advert and the log count below would
    // carry over from the case before.
    AdvertRig rig;
    ASSERT_TRUE(rig.service);
    rig.start();
    rig.advert.press(c.press);
    rig.advert.release(*rig.f.engine, c.release);
    rig.frames(1);
    EXPECT_EQ(!rig.service->onScreen(), c.skips) << c.what;
    // The service and the bridge must agree: once the service has no advert on screen, the bridge
    // must have no frame left to draw over the game.
    EXPECT_EQ(!rig.advert.frame(), c.skips) << c.what;
    EXPECT_EQ(rig.f.countLog("The ad was skipped before reaching the end."), c.skips ? 1 : 0) << c.what;
  }
}

}  // namespace
