// The archive, headless: one frame with the girl walking under the gallery while the wall clock
// swings, the ladder's areas and the cabinet's drawers are all in play, and loading the archive
// from its file to its first frame (it is the stage with the most objects so far).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "tests/alloc/allocation_counter.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(__FILE__).parent_path().parent_path();
constexpr int kArchive = 7;

struct Game {
  std::unique_ptr<sw::PreferenceStore> prefs = sw::makeMemoryPreferences();
  std::unique_ptr<sw::Engine> engine;

  Game() {
    sw::EngineSetup setup;
    setup.scenesDir = kSource / "scenes";
    setup.assetsDir = kSource / "assets";
    setup.prefs = prefs.get();
    setup.seed = 1;
    engine = std::make_unique<sw::Engine>(setup);
    if (auto problem = engine->readBuildList()) throw std::runtime_error(*problem);
  }
  void load(int index) {
    if (auto problem = engine->loadSceneNow(index)) throw std::runtime_error(*problem);
  }
  sw::GameObject& find(const char* path) { return *engine->scene()->findPath(path).front(); }
};

// The ladder is down and the drawers are free, so every area of the room takes part in the
// contacts; the girl walks to and fro between the desk and the cabinet.
void ArchiveFrame(benchmark::State& state) {
  Game game;
  game.load(kArchive);
  game.engine->frame(1.0 / 60);
  game.find("LadderRig").SetActive(true);
  game.find("WallClock").component<sw::Animator>().SetTrigger("is_Move");
  game.engine->callOperation(game.find("Cabinet"), "Cabinet_Main_Sc.is_Box_On", nullptr);
  auto& player = game.find("Player");
  game.engine->callOperation(player, "Player_Sc.is_Right_Move", nullptr);
  sw::test::AllocationScope allocations;
  for (auto _ : state) {
    // Keep her on the ground floor, walking, whatever the frames before did.
    if (player.position().x > 4) player.setPosition({-6, 0.9f, 0});
    game.engine->frame(1.0 / 60);
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ArchiveFrame)->Unit(benchmark::kMicrosecond);

void ArchiveLoad(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    game.load(kArchive);
    game.engine->frame(1.0 / 60);
  }
}
BENCHMARK(ArchiveLoad)->Unit(benchmark::kMillisecond);

}  // namespace
