/*
 * Gives tests a throwaway directory of SVG sprites and an engine running on it, so that a scene
 * written as JSON can be loaded, stepped and drawn to a surface. DrawFixture fills a TempDir,
 * builds the Engine over it and gathers its log lines for countLog(). A test calls load() first,
 * since it starts the scene that draw() then renders. The pixels read back are compared with
 * near() and printed with show().
 */
#pragma once
// Small scenes drawn off screen with the real renderer, for pixel checks.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "platform/offscreen.h"

namespace sw::test {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "sw-front-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own buffer, and the pattern then
    // holds the real directory name.
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload does not throw for file system errors, which in a destructor would
    // end the whole test program.
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }
  void write(const std::string& name, const std::string& text) const {
    // An ofstream makes no directories, so a name such as "assets/red.svg" needs its parent made
    // first.
    fs::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << text;
  }

 private:
  fs::path path_;
};

inline std::string squareSvg(const std::string& colour) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\" width=\"100\" height=\"100\">"
         "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"" +
         colour + "\"/></svg>";
}

// Left half red, right half blue: shows flips.
inline std::string halvesSvg() {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\" width=\"100\" height=\"100\">"
         "<rect x=\"0\" y=\"0\" width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
         "<rect x=\"50\" y=\"0\" width=\"50\" height=\"100\" fill=\"#0000ff\"/></svg>";
}

class DrawFixture {
 public:
  DrawFixture() {
    dir.write("assets/red.svg", squareSvg("#ff0000"));
    dir.write("assets/green.svg", squareSvg("#00ff00"));
    dir.write("assets/halves.svg", halvesSvg());
    dir.write("assets/broken.svg", "<svg this is not");
    EngineSetup setup;
    setup.scenesDir = dir.path();
    setup.assetsDir = dir.path() / "assets";
    setup.prefs = prefs.get();
    setup.logOutput = [this](const std::string& line, bool) { log.push_back(line); };
    engine = std::make_unique<Engine>(setup);
  }

  // Starts a scene written as a scene file's JSON; false (with a test failure) on load errors.
  bool load(const std::string& json) {
    auto result = loadSceneText(*engine, json, "fixture.json", 0, "fixture");
    for (const auto& e : result.errors) ADD_FAILURE() << e;
    if (!result.scene) return false;
    engine->startScene(std::move(result.scene));
    engine->frame(1.0 / 60);
    return true;
  }

  // Draws the frame; null (with the reason as a test failure) when it cannot be drawn.
  sdl::Surface draw(layout::Size output = {layout::kViewWidth, layout::kViewHeight}) {
    auto drawn = drawOffscreen(*engine, output);
    if (auto* error = std::get_if<std::string>(&drawn)) {
      ADD_FAILURE() << *error;
      return nullptr;
    }
    return std::move(std::get<sdl::Surface>(drawn));
  }

  int countLog(const std::string& piece) const {
    int n = 0;
    // Counts lines, not occurrences: a line that holds the piece twice adds one.
    for (const auto& line : log) n += line.find(piece) != std::string::npos;
    return n;
  }

  // Members are destroyed in reverse order, so the engine goes first, while the log its callback
  // writes to, the preferences it was given by pointer and the directory still exist.
  TempDir dir;
  std::unique_ptr<PreferenceStore> prefs = makeMemoryPreferences();
  std::vector<std::string> log;
  std::unique_ptr<Engine> engine;
};

// The tolerance is inclusive and applies to each channel alone; alpha is ignored. With the default
// 24, a red of 231 still passes for 255 and 230 does not.
inline bool near(SDL_Color c, int r, int g, int b, int tolerance = 24) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

inline std::string show(SDL_Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The view's background where nothing is drawn, and the letterbox bars.
inline constexpr int kBackground[3] = {14, 16, 22};

}  // namespace sw::test
