// Apartment 1204, headless: one frame with the tutorial closed and the girl walking the room
// (her step sounds, the glints pulsing, the contacts of the room's areas), and loading the
// apartment from its file to its first frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(__FILE__).parent_path().parent_path();
constexpr int kApartment = 3;

struct Apartment {
  std::unique_ptr<sw::PreferenceStore> prefs = sw::makeMemoryPreferences();
  std::unique_ptr<sw::Engine> engine;

  Apartment() {
    sw::EngineSetup setup;
    setup.scenesDir = kSource / "scenes";
    setup.assetsDir = kSource / "assets";
    setup.prefs = prefs.get();
    setup.seed = 1;
    engine = std::make_unique<sw::Engine>(setup);
    if (auto problem = engine->readBuildList()) throw std::runtime_error(*problem);
  }
  void load() {
    if (auto problem = engine->loadSceneNow(kApartment)) throw std::runtime_error(*problem);
  }
};

void ApartmentFrame(benchmark::State& state) {
  Apartment game;
  game.load();
  game.engine->frame(1.0 / 60);
  auto& scene = *game.engine->scene();
  game.engine->callOperation(*scene.findPath("StageUI/Tutorial").front(), "GameObject.SetActive", false);
  auto* player = scene.findPath("Player").front();
  game.engine->callOperation(*player, "Player_Sc.is_Right_Move", nullptr);
  for (auto _ : state) {
    // Back to the window end of the room before she reaches the keypad, still walking.
    if (player->position().x > 3.5f) player->setPosition({-6, 0.9f, 0});
    game.engine->frame(1.0 / 60);
  }
}
BENCHMARK(ApartmentFrame)->Unit(benchmark::kMicrosecond);

void ApartmentLoad(benchmark::State& state) {
  Apartment game;
  for (auto _ : state) {
    game.load();
    game.engine->frame(1.0 / 60);
  }
}
BENCHMARK(ApartmentLoad)->Unit(benchmark::kMillisecond);

}  // namespace
