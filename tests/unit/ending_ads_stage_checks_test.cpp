// `stairwell check` on the ending, cut-scene, title and hint-advert scripts: a stage that leaves
// out what they touch gets one line per problem, with its place; a complete one gets none.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/checker.h"
#include "tests/unit/stage_check_support.h"

namespace fs = std::filesystem;

namespace {

// Runs the stage checker over one scenario folder and tests the lines it returns in two passes.
// Each expected line must turn up whole, in whatever order, and no line may begin with clean.json.
// Further lines about broken.json do not fail the test, so a new check there needs its own entry
// in the list.
const fs::path kSource = STAIRWELL_SOURCE_DIR;

// The stage files come from the given folder, but the assets are those of the source tree.
std::vector<std::string> problemsOf(const fs::path& dir) {
  return sw::test::problemsOf(dir, kSource / "assets");
}

TEST(EndingAdsStageChecks, ReportsWhatEachScriptMisses) {
  const std::string at = "broken.json: object ";
  // Two of the numbers sit on the edge of their range: with one text index 1 is already out, and
  // with two scenes so is index 2, as both count from 0.
  const std::vector<std::string> expected = {
      at + "Reward, component RewardVideoAd, field obj: not set: the reward switches it",
      at + "Reward, component RewardVideoAd, field obj2: not set: the reward switches it",
      at + "Hints, component HintAdsManager, field hint_Obj: not set: the reward switches it",
      at + "Hints, component HintAdsManager, field hint_PopUp: not set: the reward switches it",
      at + "Ending, component Ending_Sc, field Player: no active object tagged Player has Player_Sc",
      at + "Ending, component Ending_Sc, field Player_Img: not set",
      at + "Ending, component Ending_Sc, field Enemy_01: not set",
      at + "Ending, component Ending_Sc, field Fade: EndFade has no Animator",
      at + "Ending, component Ending_Sc: Reset plays music 4, but no active object tagged Bgm_Manager has "
           "Sound_Play_Sc",
      at + "Pad, component Button, field onClick: Ending_Sc.is_PopUP with 1: Text_List holds 1 texts",
      at + "Book, component Ending_Cut_Sc, field Cut_List: needs at least two pages",
      at + "Book, component Ending_Cut_Sc, field COunt: start page 3 is outside the 1 pages",
      at + "Book, component Ending_Cut_Sc, field bt: not set",
      at + "Cut, component Ev_Sc, field Fade2: not set",
      at + "Cut, component Ev_Sc, field is_Text: not set",
      at + "Cut, component Ev_Sc, field soundvol: a volume lies between 0 and 1",
      at + "Pad, component Button, field onClick: Ev_Sc.is_Fade3 needs an active object tagged Player with "
           "Player_Sc",
      at + "Pad, component Button, field onClick: Ev_Sc.is_Next_Scene from the last scene of the build list",
      at +
          "Pad, component Button, field onClick: Op_ANim_Sc.is_Sc_Load with 2: the build list holds 2 scenes",
  };
  const std::vector<std::string> found = problemsOf(kSource / "tests/scenarios/ending/stage_check");
  for (const std::string& line : expected)
    EXPECT_NE(std::find(found.begin(), found.end(), line), found.end()) << "missing: " << line;
  // With start 0 rfind can match only at the beginning, so a mention of clean.json further into a
  // line does not count.
  for (const std::string& line : found) EXPECT_NE(line.rfind("clean.json", 0), 0u) << line;
}

}  // namespace
