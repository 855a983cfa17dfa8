// The inventory's `stairwell check` rules on two fixture stages (tests/scenarios/inventory/
// stage_check): sound data raises nothing, and each fault of the broken stage is found once,
// at its place. Only the inventory's rules run, so other folders' rules cannot mask a miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/checks.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "inventory/stage_checks.h"

namespace {

const std::filesystem::path kSource = STAIRWELL_SOURCE_DIR;
const std::filesystem::path kCases = kSource / "tests/scenarios/inventory";
const std::filesystem::path kFixture = kCases / "stage_check";

// The problems of the inventory's rules on one fixture scene, with the scene label left out.
std::vector<std::string> inventoryProblems(const std::string& file,
                                           const std::filesystem::path& dir = kFixture) {
  auto prefs = sw::makeMemoryPreferences();
  sw::SilentAudio audio((kSource / "assets/sounds").string());
  sw::EngineSetup setup;
  setup.scenesDir = dir;
  setup.assetsDir = kSource / "assets";
  setup.prefs = prefs.get();
  setup.audio = &audio;
  sw::Engine engine(setup);
  sw::SceneLoadResult result = sw::loadSceneFile(engine, dir / file, 0);
  for (const std::string& error : result.errors) ADD_FAILURE() << error;
  if (!result.scene) return {};
  result.scene->index();
  sw::CheckReport report(file);
  sw::CheckContext context(engine, *result.scene, report);
  namespace rules = sw::inventory_checks;
  sw::runStageChecks(context, {rules::kBarRule, rules::kPickupRule, rules::kContactRule});
  std::vector<std::string> problems = report.lines();
  for (std::string& p : problems) p = p.substr(p.find(": ") + 2);
  std::sort(problems.begin(), problems.end());
  return problems;
}

TEST(InventoryStageChecks, SoundStageHasNoProblems) {
  EXPECT_EQ(inventoryProblems("sound.json"), std::vector<std::string>{});
}

TEST(InventoryStageChecks, BrokenStageShowsEveryFaultAtItsPlace) {
  std::vector<std::string> expected = {
      // The bar: the lists disagree, the manager's list is short, a slot lacks what it needs,
      // and the slots come before the character whose creation they read.
      "object Items, component Item_Manager, field item_slot: holds 3 places; the bar needs 4",
      "object Player, component Player_Sc, field item_slot_list: slot 0 is not Camera/Item_Slot0, which the "
      "manager's bar holds there",
      "object Player, component Player_Sc, field item_slot_list: slot 1 is not Camera/Item_Slot01, which the "
      "manager's bar holds there",
      "object Camera/Item_Slot03, component SpriteRenderer: the bar slot has no sprite renderer for the "
      "item's "
      "picture",
      "object Camera/Item_Slot03: the bar slot is not tagged \"Item\"",
      // Pickups.
      "object Bare, component Item_Slot, field item_Get_Event_List: empty: taking the pickup fails after its "
      "pop-up",
      "object Unknown, component Item_Slot, field item_Number: item 9 has no picture in Items item_Image (3 "
      "pictures)",
      "object Blank, component Item_Slot, field item_Number: item 2 has an empty picture in item_Image",
      "object Unseen, component Item_Slot, field Obj_Sprite_num: 0 is outside the manager's "
      "item_UI_Sprite_list",
      "object Unseen, component Item_Slot, field Obj_list_num: the item view panel has no UI image",
      // Event objects.
      "object Lamp3, component Animator: contact kind 3 animates the object itself",
      "object Frame5, component Event_Sc, field Evnt_Obj_List: contact kind 5 needs a target 0",
      "object Rung6, component Event_Sc, field Evnt_Obj_List: target 0 Plain has no animator (contact kind "
      "6)",
      "object Fader, component Event_Sc, field Evnt_Obj_List: no target 0 (the fade on arrival)",
      "object Cabinet, component Event_Sc, field Evnt_Obj_List: target 0 Lamp3 has no animator (item use)",
      "object Cabinet, component Event_Sc, field Evnt_Obj_List: target 1 Plain has no animator (item use)",
      "object Breaker, component Event_Sc, field Event_On_Obj2: the switch use needs it",
  };
  for (const char* slot : {"Item_Slot0", "Item_Slot01", "Item_Slot02", "Item_Slot03"})
    expected.push_back(std::string("object Camera/") + slot +
                       ", component Drag_Sc: the bar slot comes before the character Player in the scene, so "
                       "its creation cannot find the manager");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(inventoryProblems("broken.json"), expected);
}

// The stage of the lost-item case: the character's list names a fifth slot.
TEST(InventoryStageChecks, DisagreeingSlotListsAreFlagged) {
  EXPECT_EQ(inventoryProblems("scene.json", kCases / "lost_item_kept"),
            std::vector<std::string>{
                "object Player, component Player_Sc, field item_slot_list: holds 5 slots; the bar has 4"});
}

}  // namespace
