// The prologue and the lift, headless: a frame of the night bus with the girl walking the aisle
// (the city, the lamps, the straps and the lights all animating), a frame of the lift in the
// middle of its ride (the counter running, the lamp stuttering, the shaft rising), and loading
// each scene from its file to its first frame.
#include "bench/stage_game.h"

#include "engine/scene.h"

namespace {

using sw::bench::LoadToFirstFrame;
using sw::bench::StageGame;
constexpr int kPrologue = 1;
constexpr int kLift = 5;
constexpr double kFrame = 1.0 / 60;
constexpr int kLiftWarmUpFrames = 180;   // the counter starts at 1.3 s
constexpr int kLiftFramesPerRide = 300;  // well before the doors open and the ride moves on

// She walks left down the aisle past the thoughts; she is put back at the front before she
// reaches the stair, so every frame is an ordinary walking frame.
void PrologueFrame(benchmark::State& state) {
  StageGame game;
  game.load(kPrologue);
  game.engine->frame(kFrame);
  auto* player = game.engine->scene()->findPath("Player").front();
  game.engine->callOperation(*player, "Player_01_Sc.is_Left_Move", nullptr);
  sw::bench::FrameAllocations allocations(state);
  for (auto _ : state) {
    if (player->position().x < -4) player->setPosition({4, 0.9f, 0});
    game.engine->frame(kFrame);
  }
}
BENCHMARK(PrologueFrame)->Unit(benchmark::kMicrosecond);

void LiftFrame(benchmark::State& state) {
  StageGame game;
  int framesLeft = 0;
  long allocationsInRides = 0;  // the reloads between rides are not counted
  sw::test::AllocationScope allocations;
  for (auto _ : state) {
    if (framesLeft == 0) {
      state.PauseTiming();
      allocationsInRides += allocations.count();
      game.load(kLift);
      game.frames(kLiftWarmUpFrames);
      sw::test::allocationCount = 0;
      framesLeft = kLiftFramesPerRide;
      state.ResumeTiming();
    }
    game.engine->frame(kFrame);
    --framesLeft;
  }
  allocationsInRides += allocations.count();
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocationsInRides), benchmark::Counter::kAvgIterations);
}
BENCHMARK(LiftFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(LoadToFirstFrame, Prologue, kPrologue)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(LoadToFirstFrame, Lift, kLift)->Unit(benchmark::kMillisecond);

}  // namespace
