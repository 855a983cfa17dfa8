#pragma once
// Runs of the game program as separate processes (`stairwell run --prefs FILE` started several
// times against one preference file), for the tests of what outlives a run.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace sw::game_process {

namespace fs = std::filesystem;

inline std::optional<fs::path> gameProgram() {
  if (const char* program = std::getenv("STAIRWELL"); program && program[0] != '\0') return fs::path(program);
  std::error_code ec;
  const fs::path beside = fs::read_symlink("/proc/self/exe", ec).parent_path() / "stairwell";
  if (!ec && fs::is_regular_file(beside)) return beside;
  return std::nullopt;
}

inline std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void writeFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "sw-progress-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Starts `stairwell run --scenes SCENES --prefs PREFS SCRIPT` with its trace going to TRACE.
inline pid_t startGame(const fs::path& program, const fs::path& scenes, const fs::path& prefs,
                       const fs::path& script, const fs::path& trace) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  const int out = ::open(trace.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (out < 0) ::_exit(126);
  ::dup2(out, STDOUT_FILENO);
  ::execl(program.c_str(), program.c_str(), "run", "--scenes", scenes.c_str(), "--prefs", prefs.c_str(),
          script.c_str(), static_cast<char*>(nullptr));
  ::_exit(127);
}

struct GameRun {
  int exitCode = -1;
  std::string trace;
};

// One whole run of the game, as a separate process.
inline GameRun runGame(const fs::path& program, const fs::path& scenes, const fs::path& folder,
                       const fs::path& prefs, const std::string& script) {
  const fs::path scriptFile = folder / "script.txt";
  const fs::path traceFile = folder / "trace.txt";
  writeFile(scriptFile, script);
  const pid_t pid = startGame(program, scenes, prefs, scriptFile, traceFile);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return {};
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(traceFile)};
}

inline bool hasLine(const std::string& trace, const std::string& line) {
  std::istringstream lines(trace);
  for (std::string l; std::getline(lines, l);)
    if (l.substr(l.find(' ') + 1) == line) return true;  // without the frame number
  return false;
}

}  // namespace sw::game_process
