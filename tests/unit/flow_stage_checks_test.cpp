// `stairwell check` on stage data with one fault of each kind that the progress, menu, keypad and
// enemy rules look for, and on sound stage data that must pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/checker.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

// The build has to define this macro as the root of the source tree, since the stage data and the
// assets are both found from it.
const fs::path kSource = STAIRWELL_SOURCE_DIR;

// Puts one problem on each line, for searching and for failure messages; an empty list gives an
// empty text.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(FlowStageChecks, ReportsEachFault) {
  const auto problems = checkStages(kSource / "tests/scenarios/flow/check_faults", kSource / "assets");
  const std::string all = joined(problems);
  // The three parts are searched for as one text, joined by ": " in the order scene, place,
  // message.
  struct Expected {
    const char* scene;
    const char* place;
    const char* message;
  };
  // The order of the rows is free, and a message may be just the beginning of the real one. For
  // the button, a build list of 8 scenes ends at index 7, so 8 is the first index out of range.
  const Expected expected[] = {
      {"select.json", "object Select, component Stage_Select_Sc, field Stage_Listtt",
       "holds 2 covers, but progress can reach build index 7, which needs 5"},
      {"select.json", "object Select, component Stage_Select_Sc, field Stage_Listtt", "cover 1 is empty"},
      {"title.json", "object UI/Next, component Button, field onClick",
       "Stage_Clear_Sc.is_Load_Stage with 8: the build list holds 8 scenes"},
      {"title.json", "object Menu, component Esc_Bt_Down_Sc", "no child named \"Image\""},
      {"title.json", "object Options, component OPtion_Sccc, field Sound_Off", "not set"},
      {"title.json", "object Tutorial, component tuto_Sc, field image_List", "holds no page"},
      {"last.json", "object Sounds, component Sound_Play_Sc, field AudioList", "holds 10 clips"},
      {"last.json", "object UI/Pad, component KeyPad_Sc, field Pad_Text", "not set"},
      {"last.json", "object UI/Pad, component KeyPad_Sc, field Obj", "Plain has no Animator"},
      {"last.json", "object NoAnimator, component Enemy_Move_Sc, field this_anim", "no Animator"},
      {"last.json", "object NoArea, component Enemy_Move_Sc", "no TriggerArea"},
      {"last.json", "object NoDrops, component Enemy_Move_Sc, field Drop_Item",
       "not set, but is_Item_Drop is set"},
      {"last.json", "object NoDrops, component Enemy_Move_Sc, field Drop_Item2",
       "not set, but is_Ending is set"},
      {"last.json", "object NoDrops, component Enemy_Move_Sc, field OnOff_Item", "Plain has no TriggerArea"},
      {"last.json", "object NoDrops, component Enemy_Move_Sc, field SoundList", "no SoundSource"},
      {"last.json", "object KeyAtEnd, component Enemy_Move_Sc, field is_Key_Enemy",
       "a key enemy loads the next scene"},
  };
  for (const Expected& e : expected) {
    bool found = false;
    // The ": " after the place keeps similar fields apart: the row for Drop_Item cannot be met by
    // a line about Drop_Item2. Problems that match no row go unnoticed here, so sound data needs a
    // check of its own, like the two below.
    for (const std::string& line : problems)
      found =
          found || (line.find(std::string(e.scene) + ": " + e.place + ": " + e.message) != std::string::npos);
    // An expectation, so that one run names every missing row together with the full list of
    // problems.
    EXPECT_TRUE(found) << e.scene << ": " << e.place << ": " << e.message << "\nnot among:\n" << all;
  }
  // What the data does hold is not reported: the in-range button, the set Drop_Item3.
  EXPECT_EQ(all.find("UI/First"), std::string::npos) << all;
  EXPECT_EQ(all.find("field Drop_Item3"), std::string::npos) << all;
}

// The counterpart to the faults above: it fails when a rule becomes too strict and reports sound
// data.
TEST(FlowStageChecks, SoundProgressDataPasses) {
  const auto problems = checkStages(kSource / "tests/scenarios/flow/progress_files", kSource / "assets");
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

}  // namespace
}  // namespace sw
