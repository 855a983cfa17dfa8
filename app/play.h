#pragma once
// `stairwell play`: the game in a window (the desktop front end), or headless without one.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sw {

struct PlayOptions {
  int stage = 0;                          // the stage number the player sees (1: the apartment); 0: the title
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

// The build index to start at for STAGE (PlayOptions::stage), given the build list's stages and
// the number of its scenes; or the message that says why there is no such stage.
inline std::variant<int, std::string> sceneForStage(int stage, const std::vector<int>& stages) {
  if (stage == 0) return 0;
  if (stage >= 1 && static_cast<size_t>(stage) <= stages.size())
    return stages[static_cast<size_t>(stage) - 1];
  if (stages.empty()) return "this build list names no stages (\"stages\" in build.json)";
  return "no stage " + std::to_string(stage) + ": the stages are 1 to " + std::to_string(stages.size());
}

int playGame(const PlayOptions& options);

}  // namespace sw
