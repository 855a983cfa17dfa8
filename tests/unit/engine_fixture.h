#pragma once
// A headless engine over a scene given as text, with its own assets folder, recording the
// trace. Engine-rule tests build small scenes with it and read what happened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"

namespace sw::test {

class EngineFixture {
 public:
  EngineFixture() {
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("stairwell-engine-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    assets_ = dir_ / "assets";
    std::filesystem::create_directories(assets_);
    prefs_ = makeMemoryPreferences();
  }
  ~EngineFixture() {
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  const std::filesystem::path& assetsDir() const { return assets_; }
  void writeAsset(const std::string& path, const std::string& text) {
    auto file = assets_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // Loads and starts the scene; returns the load errors (the scene starts only without any).
  std::vector<std::string> load(const std::string& sceneText) {
    makeEngine();
    auto result = loadSceneText(*engine_, sceneText, "scene.json", 0, "scene");
    if (result.scene) engine_->startScene(std::move(result.scene));
    return result.errors;
  }
  void loadOrFail(const std::string& sceneText) {
    auto errors = load(sceneText);
    for (auto& e : errors) ADD_FAILURE() << e;
  }

  Engine& engine() { return *engine_; }
  GameObject& object(const std::string& path) {
    auto found = engine_->scene()->findPath(path);
    if (found.size() != 1) throw std::runtime_error("no single object " + path);
    return *found.front();
  }
  Animator& animator(const std::string& path) { return object(path).component<Animator>(); }

  void frames(int count, double dt = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) engine_->frame(dt);
  }
  // The trace lines ("FRAME EVENT ...") since the last call.
  std::vector<std::string> take() {
    std::vector<std::string> lines;
    lines.swap(sink_.lines);
    return lines;
  }

 private:
  struct Sink : TraceSink {
    std::vector<std::string> lines;
    void event(int frame, const std::string& line) override {
      lines.push_back(std::to_string(frame) + " " + line);
    }
  };
  void makeEngine() {
    engine_.reset();
    EngineSetup setup;
    setup.scenesDir = dir_;
    setup.assetsDir = assets_;
    setup.prefs = prefs_.get();
    setup.trace = &sink_;
    setup.seed = 1;
    engine_ = std::make_unique<Engine>(setup);
  }

  std::filesystem::path dir_;
  std::filesystem::path assets_;
  std::unique_ptr<PreferenceStore> prefs_;
  Sink sink_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace sw::test
