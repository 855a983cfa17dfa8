// The game's own build list in a headless engine, for the stage benchmarks: loads a scene by its
// build index and runs frames. Paths are found from this file, so a benchmark runs from any
// folder.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene.h"

namespace bench {

inline const std::filesystem::path kSource = std::filesystem::path(__FILE__).parent_path().parent_path();
constexpr double kFrame = 1.0 / 60;

struct StageGame {
  std::unique_ptr<sw::PreferenceStore> prefs = sw::makeMemoryPreferences();
  std::unique_ptr<sw::Engine> engine;

  StageGame() {
    sw::EngineSetup setup;
    setup.scenesDir = kSource / "scenes";
    setup.assetsDir = kSource / "assets";
    setup.prefs = prefs.get();
    setup.seed = 1;
    engine = std::make_unique<sw::Engine>(setup);
    if (auto problem = engine->readBuildList()) throw std::runtime_error(*problem);
  }
  void load(int index) {
    if (auto problem = engine->loadSceneNow(index)) throw std::runtime_error(*problem);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine->frame(kFrame);
  }
};

}  // namespace bench
