// The title and the stage select, headless: a frame of the title while its sky fades and its
// music plays, a frame of the stage select with its covers, and loading each scene from its
// file to its first frame.
#include <benchmark/benchmark.h>

#include "bench/stage_game.h"
#include "tests/alloc/allocation_counter.h"

namespace {

using bench::kFrame;
using bench::StageGame;

constexpr int kTitle = 0;
constexpr int kSelect = 2;
constexpr int kWarmUpFrames = 30;

void menuFrame(benchmark::State& state, int index) {
  StageGame game;
  game.load(index);
  game.frames(kWarmUpFrames);
  sw::test::AllocationScope allocations;
  for (auto _ : state) game.engine->frame(kFrame);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
}

void menuLoad(benchmark::State& state, int index) {
  StageGame game;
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
