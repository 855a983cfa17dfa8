// The game's own stages, headless: one frame of the stairwell with the girl walking and the
// monster chasing (the busiest stage so far), and loading the stairwell from its file to its
// first frame.
#include "bench/stage_game.h"

#include "engine/scene.h"

namespace {

using sw::bench::LoadToFirstFrame;
using sw::bench::StageGame;
constexpr int kStairwell = 4;

// The monster is awake and the girl walks away from it, so the chase, the contacts and the
// animators all do their work every frame.
void StairwellFrame(benchmark::State& state) {
  StageGame game;
  game.load(kStairwell);
  game.engine->frame(1.0 / 60);
  auto& scene = *game.engine->scene();
  auto* monster = scene.findPath("Monster").front();
  game.engine->callOperation(*monster, "Enemy_Move_Sc.is_Move_True", nullptr);
  auto* player = scene.findPath("Player").front();
  game.engine->callOperation(*player, "Player_Sc.is_Left_Move", nullptr);
  sw::bench::FrameAllocations allocations(state);
  for (auto _ : state) {
    // Keep her on the ground floor, walking, whatever the frames before did.
    if (player->position().x < -7) player->setPosition({-1, 0.9f, 0});
    game.engine->frame(1.0 / 60);
  }
}
BENCHMARK(StairwellFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(LoadToFirstFrame, Stairwell, kStairwell)->Unit(benchmark::kMillisecond);

}  // namespace
