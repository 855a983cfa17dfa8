// The title and the stage select, headless: a frame of the title while its sky fades and its
// music plays, a frame of the stage select with its covers, and loading each scene from its
// file to its first frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "tests/alloc/allocation_counter.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(__FILE__).parent_path().parent_path();
constexpr int kTitle = 0;
constexpr int kSelect = 2;
constexpr double kFrame = 1.0 / 60;
constexpr int kWarmUpFrames = 30;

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

void menuFrame(benchmark::State& state, int index) {
  Game game;
  game.load(index);
  for (int i = 0; i < kWarmUpFrames; ++i) game.engine->frame(kFrame);
  sw::test::AllocationScope allocations;
  for (auto _ : state) game.engine->frame(kFrame);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
}

void menuLoad(benchmark::State& state, int index) {
  Game game;
  for (auto _ : state) {
    game.load(index);
    game.engine->frame(kFrame);
  }
}

void TitleFrame(benchmark::State& state) { menuFrame(state, kTitle); }
void SelectFrame(benchmark::State& state) { menuFrame(state, kSelect); }
void TitleLoad(benchmark::State& state) { menuLoad(state, kTitle); }
void SelectLoad(benchmark::State& state) { menuLoad(state, kSelect); }

BENCHMARK(TitleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(SelectFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(TitleLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectLoad)->Unit(benchmark::kMillisecond);

}  // namespace
