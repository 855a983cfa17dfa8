// Apartment 1204, headless: one frame with the tutorial closed, Min-jun's room lit and the girl
// walking from his room through the bathroom and the living room (her step sounds, the glints
// pulsing, the contacts of the rooms' areas), and loading the apartment to its first frame.
#include "bench/stage_game.h"

#include "engine/scene.h"

namespace {

using sw::bench::LoadToFirstFrame;
using sw::bench::StageGame;
constexpr int kApartment = 3;

void ApartmentFrame(benchmark::State& state) {
  StageGame game;
  game.load(kApartment);
  game.engine->frame(1.0 / 60);
  auto& scene = *game.engine->scene();
  game.engine->callOperation(*scene.findPath("StageUI/Tutorial").front(), "GameObject.SetActive", false);
  game.engine->callOperation(*scene.findPath("Dark/Lit").front(), "GameObject.SetActive", true);
  auto* player = scene.findPath("Player").front();
  player->setPosition({-20.5f, 0.9f, 0});
  game.engine->callOperation(*player, "Player_Sc.is_Right_Move", nullptr);
  for (auto _ : state) {
    // Back to the far wall of his room before she reaches the keypad, still walking.
    if (player->position().x > 3.5f) player->setPosition({-20.5f, 0.9f, 0});
    game.engine->frame(1.0 / 60);
  }
}
BENCHMARK(ApartmentFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(LoadToFirstFrame, Apartment, kApartment)->Unit(benchmark::kMillisecond);

}  // namespace
