// The stage checks of the animation relays, breakables, timers and scripted enemies, run by the
// stage checker on a fixture build: a scene whose data fits every one of these scripts and one
// whose objects each hold the faults the checks must name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/checker.h"
#include "tests/unit/stage_check_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = STAIRWELL_SOURCE_DIR;
const fs::path kFixture = kSource / "tests/scenarios/relays/stage_checks";

const char* const kScripts[] = {"Anim_Event_Sccc",   "Anim_End_Sc",  "Break_Obj_Sc", "Timer_Event_Sc",
                                "TIme_Atk_Sc",       "Enemy_001_Sc", "RaRa_Sc",      "Last_Boss_Sc",
                                "Last_Boss_List_Sc", "Enemy_Drop_Sc"};

bool aboutTheseScripts(const std::string& line) {
  for (const char* script : kScripts)
    if (line.find(script) != std::string::npos) return true;
  return false;
}

using sw::test::readLines;

// The fixture's own assets hold the spawners' controllers; other checks' problems are left out,
// and scenes are named by their file names.
std::vector<std::string> relayAndEnemyProblems() {
  const std::string folder = kFixture.string() + "/";
  std::vector<std::string> problems;
  for (std::string line : sw::checkStages(kFixture, kFixture / "assets")) {
    if (!aboutTheseScripts(line)) continue;
    if (line.rfind(folder, 0) == 0) line.erase(0, folder.size());
    problems.push_back(line);
  }
  return problems;
}

TEST(RelayEnemyStageChecks, NamesEveryFaultWithItsPlace) {
  auto actual = relayAndEnemyProblems();
  if (std::getenv("STAIRWELL_UPDATE_EXPECTED")) {
    std::ofstream out(kFixture / "expected_problems.txt");
    for (auto& line : actual) out << line << '\n';
    return;
  }
  EXPECT_EQ(actual, readLines(kFixture / "expected_problems.txt"));
  for (const std::string& line : actual) EXPECT_EQ(line.rfind("faulty.json: ", 0), 0u) << line;
}

}  // namespace
