// The simulated adverts as the desktop front end plays them: with a presenter attached, loads
// answer by themselves, an advert counts down on screen and completes, and a skip ends it
// without the reward.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/HintAdsManager.h"
#include "ads/RewardVideoAd.h"
#include "ads/ad_service.h"
#include "tests/unit/engine_fixture.h"

namespace {

using sw::ads::AdScreen;
using sw::ads::AdService;

// Keeps every screen it is handed, in order, so that a test can compare the first and last
// countdown values. Dismissals are only counted.
struct RecordingPresenter : sw::ads::AdPresenter {
  std::vector<AdScreen> frames;
  int dismissed = 0;
  void present(const AdScreen& screen) override { frames.push_back(screen); }
  void dismiss() override { ++dismissed; }
};

// Both scripts point at the same pair of objects, so either reward shows as a swap: Hint goes from
// inactive to active and Offer the other way.
const char* const kScene = R"({ "objects": [
  { "name": "Hint", "active": false },
  { "name": "Offer" },
  { "name": "Reward", "components": [ { "type": "RewardVideoAd", "obj": "@Hint", "obj2": "@Offer" } ] },
  { "name": "Hints", "components": [ { "type": "HintAdsManager", "hint_Obj": "@Hint", "hint_PopUp": "@Offer" } ] }
] })";

// The space put before the event makes it match only after an earlier part of the line, such as
// the frame number. The rest of the line is free.
bool traced(const std::vector<std::string>& lines, const std::string& event) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(" " + event) != std::string::npos; });
}

class AdPlayback : public testing::Test {
 protected:
  // The presenter is attached after the scene is loaded but before any frame runs, so no simulated
  // advert can play without it.
  void SetUp() override {
    fixture.loadOrFail(kScene);
    AdService::of(fixture.engine()).setPresenter(&presenter);
  }
  // Adding a half before the cast rounds to the nearest frame at 60 a second: 1.5 s gives 90.5,
  // cut to 90. Without it a product just under a whole number would lose a frame.
  void seconds(double s) { fixture.frames(static_cast<int>(s * 60 + 0.5)); }
  bool active(const std::string& path) { return fixture.object(path).activeSelf(); }

  sw::test::EngineFixture fixture;
  RecordingPresenter presenter;
};

TEST_F(AdPlayback, AFirstNetworkAdvertWatchedToTheEndRewardsOnce) {
  fixture.frames(1);
  // Show comes before the load has answered, so the request has to wait: nothing is presented at
  // 0.5 s, and by 1.5 s the advert is up.
  fixture.object("Reward").component<sw::RewardVideoAd>().Show();
  seconds(0.5);
  EXPECT_TRUE(presenter.frames.empty()) << "shown before it loaded";
  seconds(1);
  ASSERT_FALSE(presenter.frames.empty());
  EXPECT_EQ(presenter.frames.front().network, sw::ads::Network::First);
  EXPECT_TRUE(active("Offer")) << "rewarded before the end";
  // Long enough for the rest of the countdown, so the dismissal and the swap of Hint and Offer can
  // both be checked.
  seconds(5);
  EXPECT_EQ(presenter.dismissed, 1);
  EXPECT_TRUE(active("Hint"));
  EXPECT_FALSE(active("Offer"));
  // The countdown runs down from the advert's length.
  EXPECT_GT(presenter.frames.front().secondsLeft, presenter.frames.back().secondsLeft);
  EXPECT_LE(presenter.frames.back().secondsLeft, 0.1);
  // Nothing was taken earlier in this test, so these lines go back to the start and include the
  // first load request as well as the one after the close.
  auto lines = fixture.take();
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const std::string& l) { return l.find(" ad first reward ") != std::string::npos; }),
      1);
  // The close has asked for the next advert.
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const std::string& l) { return l.find(" ad first load ") != std::string::npos; }),
      2);
}

TEST_F(AdPlayback, SkippingEndsEitherAdvertWithoutTheReward) {
  fixture.frames(1);
  // Here the load has time to answer before Show, unlike in the test above, so one second later
  // the advert is already on screen.
  seconds(1.5);
  fixture.object("Reward").component<sw::RewardVideoAd>().Show();
  seconds(1);
  ASSERT_TRUE(AdService::of(fixture.engine()).onScreen());
  AdService::of(fixture.engine()).skip();
  // The frame after a skip lets its results arrive before they are checked.
  fixture.frames(1);
  EXPECT_FALSE(AdService::of(fixture.engine()).onScreen());
  EXPECT_TRUE(active("Offer"));

  // Offer is still active after the first skip, so the same two objects can show that the second
  // network gives no reward either.
  fixture.object("Hints").component<sw::HintAdsManager>().ShowRewarded();
  seconds(2);
  auto screen = AdService::of(fixture.engine()).onScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->network, sw::ads::Network::Second);
  EXPECT_EQ(screen->name, "rewardedVideo");
  AdService::of(fixture.engine()).skip();
  fixture.frames(1);
  auto lines = fixture.take();
  EXPECT_TRUE(traced(lines, "ad first closed"));
  EXPECT_FALSE(traced(lines, "ad first reward"));
  EXPECT_TRUE(traced(lines, "log The ad was skipped before reaching the end."));
  EXPECT_FALSE(active("Hint"));
  EXPECT_TRUE(active("Offer"));
  // One dismissal for each skipped advert.
  EXPECT_EQ(presenter.dismissed, 2);
}

TEST_F(AdPlayback, ASecondNetworkVideoWatchedToTheEndShowsTheHint) {
  fixture.frames(1);
  fixture.object("Hints").component<sw::HintAdsManager>().ShowRewarded();
  // One stretch of 330 frames covers the load, the whole video and its result.
  seconds(5.5);
  EXPECT_TRUE(active("Hint"));
  EXPECT_FALSE(active("Offer"));
  EXPECT_TRUE(traced(fixture.take(), "log The ad was successfully shown."));
}

}  // namespace
