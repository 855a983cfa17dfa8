// Scenario tests: every folder under tests/scenarios that holds a script.txt is one case.
// The case's scene.json (or build.json and its scenes) is run with the command script, and the
// trace must match expected.txt line by line. A line "..." in expected.txt stands for any run
// of lines, but never for an error line: an engine error that a case did not declare fails it.
// STAIRWELL_UPDATE_EXPECTED=1 writes the actual traces into expected.txt (review them!).
// A case with a file "scenes" (a folder under the source root, e.g. `scenes`) plays that
// folder's build list instead: the headless playthroughs of the whole game. A file "stderr.txt"
// holds what the runner must write on standard error.
// A case with a file "prefs_blocked" saves to a preference file whose folder cannot be made
// (a file lies in its place), so that every save fails; the trace names that place BLOCKED.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "tests/unit/trace_match.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = STAIRWELL_SOURCE_DIR;

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> scenarioDirs() {
  std::vector<fs::path> dirs;
  for (auto& entry : fs::recursive_directory_iterator(kSource / "tests/scenarios"))
    if (entry.is_regular_file() && entry.path().filename() == "script.txt")
      dirs.push_back(entry.path().parent_path());
  std::sort(dirs.begin(), dirs.end());
  return dirs;
}

class Scenario : public testing::TestWithParam<fs::path> {};

TEST_P(Scenario, TraceMatches) {
  const fs::path dir = GetParam();
  sw::RunOptions options;
  options.scenesDir = dir;
  // A playthrough runs the game's own scenes: its "scenes" file names their folder.
  if (fs::exists(dir / "scenes")) {
    std::string folder = readFile(dir / "scenes");
    folder.erase(folder.find_last_not_of(" \n\r\t") + 1);
    options.scenesDir = kSource / folder;
  }
  options.assetsDir = fs::exists(dir / "assets") ? dir / "assets" : kSource / "assets";
  options.seed = 1;
  if (fs::exists(dir / "prefs.json")) {
    // A case may start from stored progress: copy it, so the case's file stays unchanged.
    auto copy = fs::temp_directory_path() /
                ("stairwell-prefs-" + std::to_string(::getpid()) + "-" + dir.filename().string() + ".json");
    fs::copy_file(dir / "prefs.json", copy, fs::copy_options::overwrite_existing);
    options.prefsFile = copy;
  }
  std::optional<fs::path> blocker;
  if (fs::exists(dir / "prefs_blocked")) {
    // A file where the folder should be stops root as well as anyone (permissions would not).
    blocker = fs::temp_directory_path() /
              ("stairwell-blocked-" + std::to_string(::getpid()) + "-" + dir.filename().string());
    std::ofstream(*blocker) << "a file, not a folder\n";
    options.prefsFile = *blocker / "preferences.json";
  }
  std::ostringstream out, err;
  int code = sw::runCommandScript(readFile(dir / "script.txt"), options, out, err);
  std::error_code ec;
  if (options.prefsFile) fs::remove(*options.prefsFile, ec);
  std::string trace = out.str();
  if (blocker) {
    fs::remove(*blocker, ec);
    for (size_t at; (at = trace.find(blocker->string())) != std::string::npos;)
      trace.replace(at, blocker->string().size(), "BLOCKED");
  }
  int expectedCode = fs::exists(dir / "exit_code") ? std::stoi(readFile(dir / "exit_code")) : 0;
  EXPECT_EQ(code, expectedCode) << err.str();
  // A case may say what the runner tells on standard error (a recording cut short, say).
  if (fs::exists(dir / "stderr.txt")) {
    EXPECT_EQ(err.str(), readFile(dir / "stderr.txt"));
  }
  if (std::getenv("STAIRWELL_UPDATE_EXPECTED")) {
    std::ofstream(dir / "expected.txt", std::ios::binary) << trace;
    return;
  }
  auto mismatch = sw::test::matchTrace(readFile(dir / "expected.txt"), trace);
  EXPECT_FALSE(mismatch) << "in " << dir.string() << "\n" << mismatch.value_or("");
}

std::string caseName(const testing::TestParamInfo<fs::path>& info) {
  std::string name = fs::relative(info.param, kSource / "tests/scenarios").string();
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Scenario, testing::ValuesIn(scenarioDirs()), caseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Scenario);

}  // namespace
