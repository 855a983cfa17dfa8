// The dream, headless: one frame in the long corridor with the girl walking while the door that
// reaches out goes through its rest, warning and reach, one in the watcher's room while the face
// looks, and loading the dream from its file to its first frame.
#include "bench/stage_game.h"

#include "engine/scene.h"

namespace {

using sw::bench::LoadToFirstFrame;
using sw::bench::StageGame;
constexpr int kDream = 8;

// The corridor's view is live, so its door animates; she walks short of its reach and is put
// back before she gets there, so no frame of the run is a death.
void DreamFrame(benchmark::State& state) {
  StageGame game;
  game.load(kDream);
  game.engine->frame(1.0 / 60);
  auto& scene = *game.engine->scene();
  auto* player = scene.findPath("Player").front();
  game.engine->callOperation(*scene.findPath("Views/Cam0").front(), "GameObject.SetActive", false);
  game.engine->callOperation(*scene.findPath("Views/Cam2").front(), "GameObject.SetActive", true);
  player->setPosition({11.7f, 0.9f, 0});
  game.engine->callOperation(*player, "Player_Sc.is_Right_Move", nullptr);
  sw::bench::FrameAllocations allocations(state);
  for (auto _ : state) {
    if (player->position().x > 12.6f) player->setPosition({11.7f, 0.9f, 0});
    game.engine->frame(1.0 / 60);
  }
}
BENCHMARK(DreamFrame)->Unit(benchmark::kMicrosecond);

// The watcher's room: the face sleeps, wakes and looks, its three gaze areas coming and going,
// while she stands hidden behind the first pillar.
void DreamWatcherFrame(benchmark::State& state) {
  StageGame game;
  game.load(kDream);
  game.engine->frame(1.0 / 60);
  auto& scene = *game.engine->scene();
  game.engine->callOperation(*scene.findPath("Views/Cam0").front(), "GameObject.SetActive", false);
  game.engine->callOperation(*scene.findPath("Views/Cam4").front(), "GameObject.SetActive", true);
  scene.findPath("Player").front()->setPosition({27.6f, 0.9f, 0});
  sw::bench::FrameAllocations allocations(state);
  for (auto _ : state) game.engine->frame(1.0 / 60);
}
BENCHMARK(DreamWatcherFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(LoadToFirstFrame, Dream, kDream)->Unit(benchmark::kMillisecond);

}  // namespace
