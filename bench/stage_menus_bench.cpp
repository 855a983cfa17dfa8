// The title and the stage select, headless: a frame of the title while its sky fades and its
// music plays, a frame of the stage select with its covers, and loading each scene from its
// file to its first frame.
#include "bench/stage_game.h"

namespace {

using sw::bench::LoadToFirstFrame;
using sw::bench::StageGame;

constexpr int kTitle = 0;
constexpr int kSelect = 2;
constexpr int kWarmUpFrames = 30;

void MenuFrame(benchmark::State& state, int index) {
  StageGame game;
  game.load(index);
  game.frames(kWarmUpFrames);
  sw::bench::FrameAllocations allocations(state);
  for (auto _ : state) game.engine->frame(sw::bench::kFrameSeconds);
}

BENCHMARK_CAPTURE(MenuFrame, Title, kTitle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MenuFrame, Select, kSelect)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadToFirstFrame, Title, kTitle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadToFirstFrame, Select, kSelect)->Unit(benchmark::kMillisecond);

}  // namespace
