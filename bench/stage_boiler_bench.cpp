// The boiler room, headless: one frame at its busiest (the generator running with its panel
// open, the creature awake and lunging, the steam venting over the countdown, the girl walking)
// and loading the stage from its file to its first frame.
#include <benchmark/benchmark.h>

#include "bench/stage_game.h"
#include "tests/alloc/allocation_counter.h"

namespace {

constexpr int kBoilerRoom = 6;

struct Game : bench::StageGame {
  sw::GameObject& find(const char* path) { return *engine->scene()->findPath(path).front(); }
};

void BoilerFrame(benchmark::State& state) {
  Game game;
  game.load(kBoilerRoom);
  game.engine->frame(bench::kFrame);
  // Everything the second half of the stage runs at once: the bars of the open generator panel,
  // the creature's lunge rhythm, the countdown and the venting steam, the lights coming on.
  game.find("StageUI/Generator").SetActive(true);
  game.find("Creature").SetActive(true);
  game.find("Steam/Start").SetActive(true);
  game.engine->callOperation(game.find("Lights"), "Animator.SetTrigger", "is_Move");
  auto& player = game.find("Player");
  auto& creature = game.find("Creature");
  player.setPosition({-3, 0.9f, 0});
  game.engine->callOperation(player, "Player_Sc.is_Left_Move", nullptr);
  for (int i = 0; i < 30; ++i) game.engine->frame(bench::kFrame);
  sw::test::AllocationScope allocations;
  for (auto _ : state) {
    // Keep her walking in the left half of the room and the creature lunging from the right,
    // never reaching her.
    if (player.position().x < -7) player.setPosition({-3, 0.9f, 0});
    if (creature.position().x < player.position().x + 3) creature.setPosition({6.8f, 1, 0.3f});
    game.engine->frame(bench::kFrame);
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BoilerFrame)->Unit(benchmark::kMicrosecond);

void BoilerLoad(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    game.load(kBoilerRoom);
    game.engine->frame(bench::kFrame);
  }
}
BENCHMARK(BoilerLoad)->Unit(benchmark::kMillisecond);

}  // namespace
