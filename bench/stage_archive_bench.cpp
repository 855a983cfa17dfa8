// The archive, headless: one frame with the girl walking under the gallery while the wall clock
// swings, the ladder's areas and the cabinet's drawers are all in play, and loading the archive
// from its file to its first frame (it is the stage with the most objects so far).
#include "bench/stage_game.h"

#include "engine/animator.h"
#include "engine/scene.h"

namespace {

using sw::bench::LoadToFirstFrame;
using sw::bench::StageGame;
constexpr int kArchive = 7;

// The ladder is down and the drawers are free, so every area of the room takes part in the
// contacts; the girl walks to and fro between the desk and the cabinet.
void ArchiveFrame(benchmark::State& state) {
  StageGame game;
  game.load(kArchive);
  game.engine->frame(1.0 / 60);
  game.find("LadderRig").SetActive(true);
  game.find("WallClock").component<sw::Animator>().SetTrigger("is_Move");
  game.engine->callOperation(game.find("Cabinet"), "Cabinet_Main_Sc.is_Box_On", nullptr);
  auto& player = game.find("Player");
  game.engine->callOperation(player, "Player_Sc.is_Right_Move", nullptr);
  sw::bench::FrameAllocations allocations(state);
  for (auto _ : state) {
    // Keep her on the ground floor, walking, whatever the frames before did.
    if (player.position().x > 4) player.setPosition({-6, 0.9f, 0});
    game.engine->frame(1.0 / 60);
  }
}
BENCHMARK(ArchiveFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(LoadToFirstFrame, Archive, kArchive)->Unit(benchmark::kMillisecond);

}  // namespace
