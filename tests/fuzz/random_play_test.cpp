// Every shipped scene played by input alone: random taps, drags, keys and waits from fixed
// seeds. Whatever the player does, no script reports an engine error and nothing crashes.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/view.h"
#include "tests/fuzz/fuzz_targets.h"

namespace {

const char* const kKeys[] = {"enter", "back", "left", "right", "up", "down", "space", "tab", "escape"};

constexpr int kCommands = 1500;
constexpr unsigned kSeeds[] = {1, 2, 3};

struct Player {
  sw::Engine& engine;
  std::mt19937 random;

  float coordinate(int size) { return float(random() % unsigned(size)); }
  sw::Vec2 point() { return {coordinate(sw::kReferenceWidth), coordinate(sw::kReferenceHeight)}; }
  void wait(int frames) {
    for (int i = 0; i < frames; ++i) engine.frame(1.0 / 60.0);
  }

  // One thing a player does, then the frames it takes.
  void act() {
    sw::Input& input = engine.input();
    switch (random() % 5) {
      case 0:  // a tap
        input.pointerMove(point());
        input.pointerDown();
        input.pointerUp();
        wait(1 + int(random() % 4));
        break;
      case 1: {  // a drag over a few frames
        input.pointerMove(point());
        input.pointerDown();
        for (int step = 0; step < 4; ++step) {
          input.pointerMove(point());
          wait(1);
        }
        input.pointerUp();
        wait(1);
        break;
      }
      case 2: {  // a key held for a while
        const char* key = kKeys[random() % std::size(kKeys)];
        input.key(key, true);
        wait(1 + int(random() % 30));
        input.key(key, false);
        wait(1);
        break;
      }
      case 3:  // a pause
        wait(1 + int(random() % 90));
        break;
      default:  // a press held in place
        input.pointerMove(point());
        input.pointerDown();
        wait(1 + int(random() % 40));
        input.pointerUp();
        wait(1);
    }
    engine.performPendingLoad();
  }
};

class RandomPlayTest : public testing::TestWithParam<int> {};

TEST_P(RandomPlayTest, RandomInputReportsNoError) {
  for (unsigned seed : kSeeds) {
    auto prefs = sw::makeMemoryPreferences();
    std::vector<std::string> errors;
    sw::EngineSetup setup;
    setup.scenesDir = sw::fuzz::sourceDir() / "scenes";
    setup.assetsDir = sw::fuzz::sourceDir() / "assets";
    setup.prefs = prefs.get();
    setup.seed = seed;
    setup.logOutput = [&](const std::string& line, bool isError) {
      if (isError) errors.push_back(line);
    };
    sw::Engine engine(setup);
    ASSERT_EQ(engine.readBuildList(), std::nullopt);
    ASSERT_EQ(engine.loadSceneNow(GetParam()), std::nullopt);
    Player player{engine, std::mt19937(seed)};
    // A quit (the back key on the title) is only a flag here: play goes on.
    for (int i = 0; i < kCommands && errors.empty(); ++i) player.act();
    EXPECT_TRUE(errors.empty()) << "scene " << GetParam() << ", seed " << seed << ": " << errors.front();
  }
}

int shippedSceneCount() {
  std::ifstream in(sw::fuzz::sourceDir() / "scenes" / "build.json");
  return int(nlohmann::json::parse(in, nullptr, false).value("scenes", nlohmann::json::array()).size());
}

// Every scene of the build list, by index.
INSTANTIATE_TEST_SUITE_P(Shipped, RandomPlayTest, testing::Range(0, shippedSceneCount()));

}  // namespace
