// `stairwell check` on stages that miss what the character, its hub and the ladders touch: each
// problem names its scene, object, component and field.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/checker.h"
#include "tests/unit/stage_check_support.h"

namespace fs = std::filesystem;

namespace {

// Fixtures and assets are both found from this root, so the paths below hang on the one macro the
// build defines.
const fs::path kSource = STAIRWELL_SOURCE_DIR;

// Pairs a scenario folder with the source tree's own assets, so a test names just the folder that
// differs. The call must stay qualified: a bare problemsOf would find this one-argument function.
std::vector<std::string> problemsOf(const fs::path& dir) {
  return sw::test::problemsOf(dir, kSource / "assets");
}

// A one-way check: each expected line must turn up in the result, while further lines are accepted
// unless they start with clean.json.
TEST(PlayerStageChecks, ReportsEachMissingClipAndObjectWithItsPlace) {
  // Neighbouring literals are joined by the compiler, so the comma is what ends a message, and
  // losing one would fuse two of them. Clip numbers count from 0: a Sound_Manager that holds 11
  // clips ends at clip 10, so sound 11 is the first one missing.
  const std::vector<std::string> expected = {
      "sound_numbers.json: object Girl, component Player_Sc, field Sound_Manager: sound 11 has no clip in "
      "Sound_Manager, which holds 11",
      "sound_numbers.json: object Pad, component Button, field onClick: sound 5 has no clip in "
      "Sound_Manager2, which "
      "holds 2",
      "sound_numbers.json: object Pad, component Button, field onPress: sound 9 has no clip in Bgm_Manager, "
      "which "
      "holds 5",
      "sound_numbers.json: object Girl, component Player_Sc, field Audio_List: clip 3 is played (by Pad) but "
      "the list "
      "holds 3",
      "sound_numbers.json: object Pad, component Button, field onPress: sound 1 has no clip in Sounds3, "
      "which holds 1",
      "missing_objects.json: object Girl, component Player_Sc, field Hint_Obj: not set: hidden on the first "
      "frame and "
      "on every contact leave",
      "missing_objects.json: object Girl, component Player_Sc, field PopUp: not set: the first frame shows "
      "the stage "
      "comment in it",
      "missing_objects.json: object Girl, component Player_Sc, field Fade: not set: every stage holds a fade "
      "panel",
      "missing_objects.json: object Girl, component Player_Sc, field Nose_Img: not set: an \"is_Dead\" area "
      "switches "
      "the overlay on",
      "missing_objects.json: object Girl, component Player_Sc, field Audio_List: clip 2 is played (by Girl) "
      "but the "
      "list holds 2",
      "missing_objects.json: object Girl, component Player_Sc, field is_Dream_Evnet: not set: a dream stage "
      "resets it "
      "on an \"is_Dead\" area",
      "missing_objects.json: object Girl, component Player_Sc, field Obj_Manager: the stage has a \"KeyPad\" "
      "or "
      "\"Ev_Bt\" area but no active object tagged Obj_Manager",
      "missing_objects.json: object Girl, component Player_Sc, field Up_Bt: not set: an \"Up\" area shows it",
      "missing_objects.json: object Ladder, component Up_Down_Obj_Sc: missing: leaving its \"Up\" area "
      "UpArea on the "
      "upper floor switches the ladder",
      "missing_objects.json: object Top, component Up_Down_Obj_Sc, field down_Obj: not set",
      "missing_objects.json: object End, component SaDari_sc, field UP_Box2: not set: the ladder switch "
      "stops here",
      "missing_objects.json: object End, component SaDari_sc, field Down_Box1: not set: the ladder switch "
      "stops here",
      "missing_objects.json: object End, component SaDari_sc, field Down_Box2: not set: the ladder switch "
      "stops here",
      "missing_objects.json: object End, component SaDari_sc, field Up_Obj: not set: the ladder switch stops "
      "here",
      "missing_objects.json: object End, component SaDari_sc, field Down_Obj: not set: the ladder switch "
      "stops here",
      "missing_objects.json: object Girl, component Player_Sc, field Nose_Img: not set: the death events "
      "switch the "
      "overlay on",
      "missing_objects.json: object Girl, component Player_Sc, field Audio_List: clip 2 is played (by "
      "Killer) but the "
      "list holds 2",
      "dream_reset.json: object DreamEvent, component Animator, field controller: anim/popup.json takes no "
      "\"is_Reset\": a death in the dream would hold the character for good",
  };
  // Other subsystems check the same stages, so their lines may come in between; clean.json, the
  // first scene of the list, holds every panel and clip it uses and has no line at all.
  const std::vector<std::string> found = problemsOf(kSource / "tests/scenarios/player/stage_check");
  // The match is on the full text, so rewording a message in the checker means changing it here
  // too. Position and repeats don't matter.
  for (const std::string& line : expected)
    EXPECT_NE(std::find(found.begin(), found.end(), line), found.end()) << "missing: " << line;
  // rfind with start 0 can match only at the beginning: it gives 0 for a line that starts with
  // clean.json and npos otherwise, even if the name occurs later in the line.
  for (const std::string& line : found) EXPECT_NE(line.rfind("clean.json", 0), 0u) << line;
}

// Comparing with an empty list makes this stricter than the test above: a line from any check on
// these folders fails it, not just one about panels or clips.
TEST(PlayerStageChecks, StagesWithEveryPanelAndClipPass) {
  for (const char* dir : {"fade_scenes", "walkthrough"})
    EXPECT_EQ(problemsOf(kSource / "tests/scenarios/player" / dir), std::vector<std::string>{}) << dir;
}

// The keypad found dead after she steps out of the door beside it: every arming area that
// shares, where she stands, her reach with another area (or comes within a step of it) is
// reported, and nothing else.
TEST(PlayerStageChecks, ArmingAreasOverlappingAnotherWhereSheStandsAreReported) {
  // The three messages end alike. This is a std::string, so + appends it after the literals before
  // it have been joined.
  const std::string tail =
      "; stepping out of that one there switches the tap surface off (keep them at least her width and a "
      "step apart)";
  // Room3/ in the last message tells that pair from the first KeyPad and Door.
  const std::vector<std::string> expected = {
      "rooms.json: object KeyPad, component TriggerArea, field size: the \"KeyPad\" area overlaps, where "
      "Girl "
      "stands, the area of Door" +
          tail,
      "rooms.json: object Button, component TriggerArea, field size: the \"Ev_Bt\" area overlaps, where Girl "
      "stands, the area of Draught" +
          tail,
      "rooms.json: object Room3/KeyPad, component TriggerArea, field size: the \"KeyPad\" area overlaps, "
      "where "
      "Girl stands, the area of Room3/Door" +
          tail,
  };
  // Whole lists are compared, so an extra line, a repeated line or a change of order fails; this
  // is what shows that nothing else is reported.
  EXPECT_EQ(problemsOf(kSource / "tests/scenarios/player/armed_area_check"), expected);
}

}  // namespace
