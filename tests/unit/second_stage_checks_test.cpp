// `stairwell check` on stages with a second character, the alternate controller, camera
// switches and face changes: each problem names its scene, object, component and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/checker.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = STAIRWELL_SOURCE_DIR;
// The checker is pointed at this folder as a whole, so the tests below pick their own scenes out
// of one shared list of problems by text.
const fs::path kFixtures = kSource / "tests/scenarios/second/stage_check";

// The problems these rules report (other subsystems check the same fixtures for their own
// needs), with the fixture folder's path cut from the scene label.
std::vector<std::string> secondCharacterProblems() {
  // Substrings that mark a problem as one of these rules'. The leading " component " matches the
  // place and not the message: "Girl has no Playaer_02_Sc" alone is no match. The alone.json
  // problem sits on a Player_Sc, so its field name selects it instead.
  static const char* const kOwnPlaces[] = {
      " component Playaer_02_Sc", " component ChaChange_Bt", " component Player_Fallow_Sc",
      " component Camera_Change", " component Camera_On_Sc", " component Player_Face_Change_Sc",
      " component Player_01_Sc",  "field Sub_Palyer",        "object Boy, component Animator"};
  std::vector<std::string> own;
  // Joining with an empty name leaves a trailing separator, so the cut labels start with
  // "broken.json" and not with a slash.
  const std::string prefix = (kFixtures / "").string();
  for (std::string p : sw::checkStages(kFixtures, kSource / "assets")) {
    // rfind with position 0 matches at the very start or not at all, so a path inside a message
    // stays whole.
    if (p.rfind(prefix, 0) == 0) p.erase(0, prefix.size());
    for (const char* place : kOwnPlaces)
      if (p.find(place) != std::string::npos) {
        own.push_back(p);
        // One matching place is enough; without the break a problem that fits two places would be
        // listed twice.
        break;
      }
  }
  return own;
}

// The lists are compared whole, so the order of the scenes and of the problems within a scene
// counts, as do the exact words. A new rule that reports on one of the listed places has to add
// its line here, at the position where the checker emits it.
TEST(SecondCharacterStageChecks, ReportsEachMissingObjectWithItsPlace) {
  const std::vector<std::string> expected = {
      "broken.json: object Boy, component Playaer_02_Sc, field right_pp: not set: its x is read on the first "
      "frame",
      "broken.json: object Boy, component Playaer_02_Sc, field cine_camera01: MainCamera has a Camera that "
      "is not "
      "a rig (\"rig\": true), so switching it does not change the view",
      "broken.json: object Boy, component Playaer_02_Sc, field cine_camera02: UI has no Camera",
      "broken.json: object Boy, component Animator: the second character has no animator for its walk and "
      "crawl",
      "broken.json: object Boy, component Playaer_02_Sc, field player01: no active object tagged Player has "
      "Player_Sc: follow mode, sounds and the game-over panel go through it",
      "broken.json: object UI/Switch, component ChaChange_Bt, field Sub_Player_Ai_Ui2: not set: the switch "
      "shows "
      "and hides it",
      "broken.json: object UI/Switch, component ChaChange_Bt, field player: no active object tagged Player "
      "has "
      "Player_Sc",
      "broken.json: object Mark, component Player_Fallow_Sc, field fallow_Obj: Girl has no Playaer_02_Sc",
      "broken.json: object Mark2, component Player_Fallow_Sc, field fallow_Obj: not set: the marker reads "
      "its "
      "state every frame",
      "broken.json: object ToRoom, component Camera_Change, field old_Camera: not set: entering switches it "
      "off",
      "broken.json: object ToRoom, component Camera_Change, field new_Camera: MainCamera has a Camera that "
      "is not "
      "a rig (\"rig\": true), so switching it does not change the view",
      "broken.json: object ToRoom, component Camera_Change: no trigger area: nothing can enter it",
      "broken.json: object Lamp, component Camera_On_Sc, field obj: not set: the character's entry switches "
      "it on",
      "broken.json: object Faces, component Player_Face_Change_Sc, field Player_01_Face_Sprite_Obj: UI has "
      "no "
      "SpriteRenderer",
      "broken.json: object Faces, component Player_Face_Change_Sc, field Player_01_Face_Sprite_Obj_Special: "
      "not "
      "set: the special look takes its sprite",
      "broken.json: object Faces, component Player_Face_Change_Sc, field Player_02_Face_Sprite_Obj: Girl has "
      "no "
      "SpriteRenderer",
      "broken.json: object Faces, component Player_Face_Change_Sc, field Player_02_Face_Sprite_Obj_Special: "
      "not "
      "set: the second face is set, so the special look takes this sprite",
      "broken.json: object Girl, component Player_01_Sc, field PopUp: UI/Hint has no Text_Box_Sc",
      "broken.json: object Girl, component Player_01_Sc, field Option_Obj: UI/Hint has no OPtion_Sccc",
      "broken.json: object Girl, component Player_01_Sc, field Up_Bt: not set: ladder areas show and hide it",
      "broken.json: object Girl, component Player_01_Sc, field Nose_Img: not set: an \"is_Dead\" area uses "
      "it",
      "broken.json: object Girl, component Player_01_Sc, field Fade: not set: an \"is_Dead\" area uses it",
      "broken.json: object Girl, component Player_01_Sc, field Audio_List: clip 2 is played on an "
      "\"is_Dead\" "
      "area but the list holds 1",
      "alone.json: object Girl, component Player_Sc, field Sub_Palyer: Rig01 has no Playaer_02_Sc",
      "no_switch.json: object Boy, component Playaer_02_Sc, field Cha_Change_Bt: the stage has a second "
      "character "
      "but no ChaChange_Bt to switch to it"};
  // clean.json and alternate.json hold everything and report nothing.
  EXPECT_EQ(secondCharacterProblems(), expected);
}

// This looks at the unfiltered list, unlike the test above: a problem from another subsystem's
// rules in either scene fails it as well. The scene name is searched for anywhere in the text,
// since the labels still carry the folder path.
TEST(SecondCharacterStageChecks, CompleteStagesPassEveryCheck) {
  for (const std::string& p : sw::checkStages(kFixtures, kSource / "assets")) {
    EXPECT_EQ(p.find("clean.json"), std::string::npos) << p;
    EXPECT_EQ(p.find("alternate.json"), std::string::npos) << p;
  }
}

// A second character that only follows needs neither a switch nor camera rigs.
TEST(SecondCharacterStageChecks, FollowerNeedsNoSwitch) {
  // Problems of other scenes are skipped, and so are the follower scene's problems that do not
  // mention the component. Naming Playaer_02_Sc anywhere, as the place or within the message, is
  // what fails.
  for (const std::string& p : sw::checkStages(kFixtures, kSource / "assets")) {
    if (p.find("follower.json") == std::string::npos) continue;
    EXPECT_EQ(p.find("Playaer_02_Sc"), std::string::npos) << p;
  }
}

}  // namespace
