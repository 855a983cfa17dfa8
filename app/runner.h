#pragma once
// The headless command runner behind `stairwell run`: one command a line, the trace on out.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sw {

class Engine;

struct RunOptions {
  std::filesystem::path scenesDir = "scenes";
  std::filesystem::path assetsDir = "assets";
  std::optional<std::filesystem::path> prefsFile;  // none: preferences live in memory
  std::optional<unsigned> seed;
  double frameSeconds = 1.0 / 60.0;
  // The most frames the whole script may run, and the most game-clock seconds (the engine's
  // real time): past either the script stops as a bad input. None: only each command's limits.
  // Fuzzing bounds each input with it, so that no input can keep one run busy for minutes.
  std::optional<int> frameBudget;
  std::optional<double> secondsBudget;
};

// Exit codes of `stairwell run`.
inline constexpr int kRunOk = 0;
inline constexpr int kRunBadInput = 2;

// Runs SCRIPT; the trace goes to OUT, the reason for a bad command or load error to ERR.
int runCommandScript(const std::string& script, const RunOptions& options, std::ostream& out,
                     std::ostream& err);

// Commands beyond the runner's own (the advertising service's `ad`, the renderer's `shot`),
// listed in runner_commands.cpp. A handler gets the arguments after the command name and
// returns an error text or nothing.
using RunnerCommand = std::function<std::optional<std::string>(Engine&, const std::vector<std::string>&)>;
const std::map<std::string, RunnerCommand>& runnerCommands();

// Splits a command line at spaces; a final argument may be double-quoted (\" and \\ inside).
std::optional<std::vector<std::string>> splitCommandLine(const std::string& line, std::string& error);

}  // namespace sw
