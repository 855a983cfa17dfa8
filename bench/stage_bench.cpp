// The game's own stages, headless: one frame of the stairwell with the girl walking and the
// monster chasing (the busiest stage so far), and loading the stairwell from its file to its
// first frame.
#include <benchmark/benchmark.h>

#include "bench/stage_game.h"
#include "tests/alloc/allocation_counter.h"

namespace {

using Game = bench::StageGame;
constexpr int kStairwell = 4;

// The monster is awake and the girl walks away from it, so the chase, the contacts and the
// animators all do their work every frame.
void StairwellFrame(benchmark::State& state) {
  Game game;
  game.load(kStairwell);
  game.engine->frame(bench::kFrame);
  auto& scene = *game.engine->scene();
  auto* monster = scene.findPath("Monster").front();
  game.engine->callOperation(*monster, "Enemy_Move_Sc.is_Move_True", nullptr);
  auto* player = scene.findPath("Player").front();
  game.engine->callOperation(*player, "Player_Sc.is_Left_Move", nullptr);
  sw::test::AllocationScope allocations;
  for (auto _ : state) {
    // Keep her on the ground floor, walking, whatever the frames before did.
    if (player->position().x < -7) player->setPosition({-1, 0.9f, 0});
    game.engine->frame(bench::kFrame);
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(StairwellFrame)->Unit(benchmark::kMicrosecond);

void StairwellLoad(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    game.load(kStairwell);
    game.engine->frame(bench::kFrame);
  }
}
BENCHMARK(StairwellLoad)->Unit(benchmark::kMillisecond);

}  // namespace
