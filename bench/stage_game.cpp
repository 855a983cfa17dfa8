/*
 * Sets up an engine on the game's scenes for the stage benchmarks. The constructor reads the build
 * list, load switches to a scene by index, and find and call act on the current scene. Reported
 * problems and missing objects throw.
 */
#include "bench/stage_game.h"

#include <filesystem>
#include <stdexcept>

#include "engine/scene.h"

namespace sw::bench {

namespace {
// Two levels up from this source file, so the source tree must still be where it was compiled.
const std::filesystem::path kSource = std::filesystem::path(__FILE__).parent_path().parent_path();
}

StageGame::StageGame() : prefs(makeMemoryPreferences()) {
  EngineSetup setup;
  setup.scenesDir = kSource / "scenes";
  setup.assetsDir = kSource / "assets";
  setup.prefs = prefs.get();
  setup.seed = 1;
  engine = std::make_unique<Engine>(setup);
  if (auto problem = engine->readBuildList()) throw std::runtime_error(*problem);
}

void StageGame::load(int index) {
  if (auto problem = engine->loadSceneNow(index)) throw std::runtime_error(*problem);
}

void StageGame::frames(int count) {
  for (int i = 0; i < count; ++i) engine->frame(kFrameSeconds);
}

GameObject& StageGame::find(const char* path) {
  auto found = engine->scene()->findPath(path);
  if (found.empty()) throw std::runtime_error(std::string("no object ") + path);
  return *found.front();
}

void StageGame::call(const char* path, const char* operation, const nlohmann::json& arg) {
  engine->callOperation(find(path), operation, arg);
}

// Runs when the loop's scope ends; 300 allocations over 100 iterations report 3.
FrameAllocations::~FrameAllocations() {
  state_.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(scope_.count()), benchmark::Counter::kAvgIterations);
}

// One engine serves all iterations, so its construction stays untimed.
void LoadToFirstFrame(benchmark::State& state, int index) {
  StageGame game;
  for (auto _ : state) {
    game.load(index);
    game.engine->frame(kFrameSeconds);
  }
}

}  // namespace sw::bench
