// The game's own scenes in a benchmark: an engine on the game's build list, with preferences in
// memory and a fixed seed, so every stage benchmark starts from the same place.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "tests/alloc/allocation_counter.h"

namespace sw::bench {

constexpr double kFrameSeconds = 1.0 / 60;

struct StageGame {
  StageGame();
  void load(int index);
  void frames(int count);
  GameObject& find(const char* path);
  void call(const char* path, const char* operation, const nlohmann::json& arg = nullptr);

  std::unique_ptr<PreferenceStore> prefs;
  std::unique_ptr<Engine> engine;
};

// The heap allocations of a benchmark's loop, reported per iteration as "allocs_per_frame".
class FrameAllocations {
 public:
  explicit FrameAllocations(benchmark::State& state) : state_(state) {}
  ~FrameAllocations();

 private:
  benchmark::State& state_;
  test::AllocationScope scope_;
};

// Loading build index INDEX from its file to its first frame.
void LoadToFirstFrame(benchmark::State& state, int index);

}  // namespace sw::bench
