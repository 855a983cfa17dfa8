// The boiler room, headless: one frame at its busiest (the generator running with its panel
// open, the creature awake and lunging, the steam venting over the countdown, the girl walking)
// and loading the stage from its file to its first frame.
#include "bench/stage_game.h"

#include "engine/scene.h"

namespace {

using sw::bench::LoadToFirstFrame;
using sw::bench::StageGame;
constexpr int kBoilerRoom = 6;

void BoilerFrame(benchmark::State& state) {
  StageGame game;
  game.load(kBoilerRoom);
  game.engine->frame(1.0 / 60);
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
  for (int i = 0; i < 30; ++i) game.engine->frame(1.0 / 60);
  sw::bench::FrameAllocations allocations(state);
  for (auto _ : state) {
    // Keep her walking in the left half of the room and the creature lunging from the right,
    // never reaching her.
    if (player.position().x < -7) player.setPosition({-3, 0.9f, 0});
    if (creature.position().x < player.position().x + 3) creature.setPosition({6.8f, 1, 0.3f});
    game.engine->frame(1.0 / 60);
  }
}
BENCHMARK(BoilerFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(LoadToFirstFrame, Boiler, kBoilerRoom)->Unit(benchmark::kMillisecond);

}  // namespace
