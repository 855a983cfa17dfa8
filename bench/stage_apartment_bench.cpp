// Apartment 1204, headless: one frame with the tutorial closed and the girl walking the room
// (her step sounds, the glints pulsing, the contacts of the room's areas), and loading the
// apartment from its file to its first frame.
#include <benchmark/benchmark.h>

#include "bench/stage_game.h"

namespace {

constexpr int kApartment = 3;

// The shared game, always loading the apartment.
struct Apartment : bench::StageGame {
  void load() { StageGame::load(kApartment); }
};

void ApartmentFrame(benchmark::State& state) {
  Apartment game;
  game.load();
  game.engine->frame(bench::kFrame);
  auto& scene = *game.engine->scene();
  game.engine->callOperation(*scene.findPath("StageUI/Tutorial").front(), "GameObject.SetActive", false);
  auto* player = scene.findPath("Player").front();
  game.engine->callOperation(*player, "Player_Sc.is_Right_Move", nullptr);
  for (auto _ : state) {
    // Back to the window end of the room before she reaches the keypad, still walking.
    if (player->position().x > 3.5f) player->setPosition({-6, 0.9f, 0});
    game.engine->frame(bench::kFrame);
  }
}
BENCHMARK(ApartmentFrame)->Unit(benchmark::kMicrosecond);

void ApartmentLoad(benchmark::State& state) {
  Apartment game;
  for (auto _ : state) {
    game.load();
    game.engine->frame(bench::kFrame);
  }
}
BENCHMARK(ApartmentLoad)->Unit(benchmark::kMillisecond);

}  // namespace
