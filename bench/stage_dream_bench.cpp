// The dream, headless: one frame in the long corridor with the girl walking while the door that
// reaches out goes through its rest, warning and reach, one in the watcher's room while the face
// looks, and loading the dream from its file to its first frame.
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
constexpr int kDream = 8;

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

// The corridor's view is live, so its door animates; she walks short of its reach and is put
// back before she gets there, so no frame of the run is a death.
void DreamFrame(benchmark::State& state) {
  Game game;
  game.load(kDream);
  game.engine->frame(1.0 / 60);
  auto& scene = *game.engine->scene();
  auto* player = scene.findPath("Player").front();
  game.engine->callOperation(*scene.findPath("Views/Cam0").front(), "GameObject.SetActive", false);
  game.engine->callOperation(*scene.findPath("Views/Cam2").front(), "GameObject.SetActive", true);
  player->setPosition({11.7f, 0.9f, 0});
  game.engine->callOperation(*player, "Player_Sc.is_Right_Move", nullptr);
  sw::test::AllocationScope allocations;
  for (auto _ : state) {
    if (player->position().x > 12.6f) player->setPosition({11.7f, 0.9f, 0});
    game.engine->frame(1.0 / 60);
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DreamFrame)->Unit(benchmark::kMicrosecond);

// The watcher's room: the face sleeps, wakes and looks, its three gaze areas coming and going,
// while she stands hidden behind the first pillar.
void DreamWatcherFrame(benchmark::State& state) {
  Game game;
  game.load(kDream);
  game.engine->frame(1.0 / 60);
  auto& scene = *game.engine->scene();
  game.engine->callOperation(*scene.findPath("Views/Cam0").front(), "GameObject.SetActive", false);
  game.engine->callOperation(*scene.findPath("Views/Cam4").front(), "GameObject.SetActive", true);
  scene.findPath("Player").front()->setPosition({27.6f, 0.9f, 0});
  sw::test::AllocationScope allocations;
  for (auto _ : state) game.engine->frame(1.0 / 60);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(DreamWatcherFrame)->Unit(benchmark::kMicrosecond);

void DreamLoad(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    game.load(kDream);
    game.engine->frame(1.0 / 60);
  }
}
BENCHMARK(DreamLoad)->Unit(benchmark::kMillisecond);

}  // namespace
