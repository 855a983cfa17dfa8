// The lock panels' stage-data rules: a scene with every panel set up soundly reports nothing of
// theirs, and a scene with one fault per rule reports exactly those faults, each with its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/checker.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = STAIRWELL_SOURCE_DIR;
const fs::path kData = kSource / "tests/scenarios/puzzles/check_data";

const std::vector<std::string> kPanelTypes = {"dial_Num_Sc",     "hit_Pad_PUzz_Sc", "Last_Puzzle_Sc",
                                              "Five_Stage_Puzz", "Clocks_Sc",       "Cabinet_Main_Sc",
                                              "Cabinet_Box_Sc",  "Gen_T_Sc",        "Text_Box_Sc1"};

// The panels' own problems, without the scenes folder in front; other subsystems' rules are
// checked by their own tests.
std::vector<std::string> panelProblems() {
  std::vector<std::string> mine;
  for (const std::string& line : sw::checkStages(kData, kSource / "assets")) {
    bool ours = false;
    for (const std::string& type : kPanelTypes)
      ours = ours || line.find(", component " + type) != std::string::npos;
    if (ours)
      mine.push_back(fs::path(line.substr(0, line.find(':'))).filename().string() +
                     line.substr(line.find(':')));
  }
  return mine;
}

std::vector<std::string> expectedProblems() {
  std::ifstream in(kData / "expected_problems.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

TEST(PuzzleStageChecks, ReportEachFaultWithItsPlace) { EXPECT_EQ(panelProblems(), expectedProblems()); }

}  // namespace
