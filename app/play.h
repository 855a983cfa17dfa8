#pragma once
// `stairwell play`: the game in a window (the desktop front end), or headless without one.
#include <filesystem>
#include <string>

namespace sw {

struct PlayOptions {
  int stage = 0;                          // build index to start at
  int windowWidth = 0, windowHeight = 0;  // 0: fit the desktop
  bool fullscreen = false;
  std::string renderer;  // "software", "accelerated" or empty: chosen by the game
  std::filesystem::path scenesDir = "scenes";
  std::filesystem::path assetsDir = "assets";
};

int playGame(const PlayOptions& options);

}  // namespace sw
