// The game's own stages, headless: one frame of the stairwell with the girl walking and the
// monster chasing (the busiest stage so far), and loading the stairwell from its file to its
// first frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "tests/alloc/allocation_counter.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(__FILE__).parent_path().parent_path();
constexpr int kStairwell = 4;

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
};

// The monster is awake and the girl walks away from it, so the chase, the contacts and the
// animators all do their work every frame.
void StairwellFrame(benchmark::State& state) {
  Game game;
  game.load(kStairwell);
  game.engine->frame(1.0 / 60);
  auto& scene = *game.engine->scene();
  auto* monster = scene.findPath("Monster").front();
  game.engine->callOperation(*monster, "Enemy_Move_Sc.is_Move_True", nullptr);
  auto* player = scene.findPath("Player").front();
  game.engine->callOperation(*player, "Player_Sc.is_Left_Move", nullptr);
  sw::test::AllocationScope allocations;
  for (auto _ : state) {
    // Keep her on the ground floor, walking, whatever the frames before did.
    if (player->position().x < -7) player->setPosition({-1, 0.9f, 0});
    game.engine->frame(1.0 / 60);
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(StairwellFrame)->Unit(benchmark::kMicrosecond);

void StairwellLoad(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    game.load(kStairwell);
    game.engine->frame(1.0 / 60);
  }
}
BENCHMARK(StairwellLoad)->Unit(benchmark::kMillisecond);

}  // namespace
