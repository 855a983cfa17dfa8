// A steady frame allocates nothing: every scene of the build list, loaded headless and left to
// settle, then counted over a second of frames. A scene that loads another on its own (the
// opening, the cut-scenes) is followed to the scene it settles in.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "tests/alloc/allocation_counter.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;
constexpr int kSettleFrames = 120;
constexpr int kCountedFrames = 60;

struct Game {
  std::unique_ptr<PreferenceStore> prefs = makeMemoryPreferences();
  std::unique_ptr<Engine> engine;

  Game() {
    EngineSetup setup;
    setup.scenesDir = fs::path(STAIRWELL_SOURCE_DIR) / "scenes";
    setup.assetsDir = fs::path(STAIRWELL_SOURCE_DIR) / "assets";
    setup.prefs = prefs.get();
    setup.seed = 1;
    engine = std::make_unique<Engine>(setup);
  }
};

// Frames until a whole run of counted frames passes in one scene; the count of that run.
long allocationsOfSteadyFrames(Engine& engine) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    for (int i = 0; i < kSettleFrames; ++i) engine.frame(kFrame);
    const Scene* scene = engine.scene();
    long count = 0;
    {
      test::AllocationScope scope;
      for (int i = 0; i < kCountedFrames && engine.scene() == scene; ++i) engine.frame(kFrame);
      count = scope.count();
    }
    if (engine.scene() == scene) return count;
  }
  return -1;
}

TEST(FrameAllocations, NoSteadyHeadlessFrameOfAShippedSceneAllocates) {
  Game game;
  ASSERT_FALSE(game.engine->readBuildList().has_value());
  const int scenes = static_cast<int>(game.engine->buildList().size());
  ASSERT_GT(scenes, 0);
  for (int index = 0; index < scenes; ++index) {
    ASSERT_FALSE(game.engine->loadSceneNow(index).has_value()) << "scene " << index;
    EXPECT_EQ(allocationsOfSteadyFrames(*game.engine), 0)
        << "scene " << index << " (" << game.engine->buildList()[static_cast<size_t>(index)]
        << ") allocates in its steady frames";
  }
}

}  // namespace
}  // namespace sw
