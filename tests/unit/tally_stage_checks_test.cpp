// The stage check of the keeper's bottle tally, run on a fixture build: a stage whose tally can
// end its fight, and one whose tallies each hold a fault the check must name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/stage_check_support.h"

namespace {

const std::filesystem::path kSource = STAIRWELL_SOURCE_DIR;
const std::filesystem::path kFixture = kSource / "tests/scenarios/enemies2/tally_check";

TEST(BottleTallyStageChecks, NamesEveryTallyThatCannotDecide) {
  std::vector<std::string> problems;
  for (const std::string& p : sw::test::problemsOf(kFixture, kSource / "assets"))
    if (p.find("Boss_Tally_Sc") != std::string::npos) problems.push_back(p);
  const std::vector<std::string> expected = {
      "faulty.json: object Greedy, component Boss_Tally_Sc, field Player: no active object tagged \"Player\" "
      "with "
      "a Player_Sc to count on",
      "faulty.json: object Greedy, component Boss_Tally_Sc, field Boss: Boss has no Animator",
      "faulty.json: object Greedy, component Boss_Tally_Sc, field Need_Count: 2 bottles asked for, but the "
      "stage "
      "holds 1 enemies with is_Alcol: the fight is decided at once or never",
      "faulty.json: object Idle, component Boss_Tally_Sc, field Player: no active object tagged \"Player\" "
      "with a "
      "Player_Sc to count on",
      "faulty.json: object Idle, component Boss_Tally_Sc, field Boss: not set: the tally's trigger goes to "
      "it",
      "faulty.json: object Idle, component Boss_Tally_Sc, field Need_Count: 0 bottles asked for, but the "
      "stage "
      "holds 1 enemies with is_Alcol: the fight is decided at once or never"};
  EXPECT_EQ(problems, expected);
}

}  // namespace
