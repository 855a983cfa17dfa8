// The storeroom (build index 9), headless: one frame with the girl walking, her brother
// following her on his own, the fan spinning and every animator of the room playing; one frame
// with him crawling through the duct under his own camera; and loading the storeroom from its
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
constexpr int kStoreroom = 9;

struct Storeroom {
  std::unique_ptr<sw::PreferenceStore> prefs = sw::makeMemoryPreferences();
  std::unique_ptr<sw::Engine> engine;

  Storeroom() {
    sw::EngineSetup setup;
    setup.scenesDir = kSource / "scenes";
    setup.assetsDir = kSource / "assets";
    setup.prefs = prefs.get();
    setup.seed = 1;
    engine = std::make_unique<sw::Engine>(setup);
    if (auto problem = engine->readBuildList()) throw std::runtime_error(*problem);
  }
  void load() {
    if (auto problem = engine->loadSceneNow(kStoreroom)) throw std::runtime_error(*problem);
  }
  sw::GameObject& object(const char* path) { return *engine->scene()->findPath(path).front(); }
  void call(const char* path, const char* operation) {
    engine->callOperation(object(path), operation, nullptr);
  }
};

void StoreroomFollowFrame(benchmark::State& state) {
  Storeroom room;
  room.load();
  room.engine->frame(1.0 / 60);
  room.call("StageUI/Switch", "ChaChange_Bt.is_Sub_Player_Follow");
  room.call("Player", "Player_Sc.is_Left_Move");
  auto& girl = room.object("Player");
  sw::test::AllocationScope allocations;
  for (auto _ : state) {
    // Keep her walking left across the storeroom, far enough ahead that he keeps following.
    if (girl.position().x < -7.5f) girl.setPosition({-1.5f, 0.9f, 0});
    room.engine->frame(1.0 / 60);
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(StoreroomFollowFrame)->Unit(benchmark::kMicrosecond);

void StoreroomCrawlFrame(benchmark::State& state) {
  Storeroom room;
  room.load();
  room.engine->frame(1.0 / 60);
  room.call("StageUI/Switch", "ChaChange_Bt.is_Change_player01");
  auto& boy = room.object("MinJun");
  auto& girl = room.object("Player");
  girl.setPosition({0, 0.9f, 0});  // she holds the fan still
  sw::test::AllocationScope allocations;
  for (auto _ : state) {
    // Back to the duct's mouth each time he is nearly through, crawling again; the reset is
    // neither timed nor counted.
    if (boy.position().x > 3.4f || boy.position().x < 1.7f) {
      sw::test::countingAllocations = false;
      state.PauseTiming();
      boy.setPosition({1.75f, 0.6f, 0});  // clear of the fear zone by the duct
      room.engine->frame(1.0 / 60);
      room.call("MinJun", "Playaer_02_Sc.is_Right_Move");
      state.ResumeTiming();
      sw::test::countingAllocations = true;
    }
    room.engine->frame(1.0 / 60);
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(StoreroomCrawlFrame)->Unit(benchmark::kMicrosecond);

void StoreroomLoad(benchmark::State& state) {
  Storeroom room;
  for (auto _ : state) {
    room.load();
    room.engine->frame(1.0 / 60);
  }
}
BENCHMARK(StoreroomLoad)->Unit(benchmark::kMillisecond);

}  // namespace
