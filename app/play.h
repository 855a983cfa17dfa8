#pragma once
// `stairwell play`: the game in a window (the desktop front end), or headless without one.
#include <filesystem>
#include <optional>
#include <string>

namespace sw {

struct PlayOptions {
  int stage = 0;                          // build index to start at
  int windowWidth = 0, windowHeight = 0;  // 0: fit the desktop
  bool fullscreen = false;
  std::string renderer;  // "software", "accelerated" or empty: chosen by the game
  std::filesystem::path scenesDir = "scenes";
  std::filesystem::path assetsDir = "assets";
  bool verbose = false;                 // also print the scripts' diagnostic log lines
  std::optional<unsigned> seed;         // none: from the clock
  std::filesystem::path recordFile;     // --record: the game as a command script
  std::filesystem::path traceFile;      // --trace: the trace, as `stairwell run` prints it
  std::filesystem::path recordingsDir;  // where the options window saves a recording
};

// Whether a debug log line reaches the terminal: errors and engine warnings always; the lines
// that scripts write for their developers ("ddd", "2층닿음") only when asked for. All of them stay
// in the trace of `stairwell run`.
inline bool printsLogLine(const std::string& line, bool isError, bool verbose) {
  return verbose || isError || line.rfind("warning: ", 0) == 0;
}

int playGame(const PlayOptions& options);

}  // namespace sw
