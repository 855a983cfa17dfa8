// Every script class of the game is used by at least one scene of the build list: a class that
// no shipped scene holds is either dead code or a stage that forgot it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/reflection.h"

namespace {

namespace fs = std::filesystem;
const fs::path kScenes = fs::path(STAIRWELL_SOURCE_DIR) / "scenes";

// Classes whose stages are still being built elsewhere (the rows of stages 1, 5 and 6 to 9 in
// the game plan). Empty this list once every stage has landed.
const std::set<std::string> kNotShippedYet = {
    "Anim_End_Sc",   "Anim_Event_Sccc", "Break_Obj_Sc",          "Cabinet_Box_Sc",   "Cabinet_Main_Sc",
    "Camera_Change", "Camera_On_Sc",    "ChaChange_Bt",          "Clocks_Sc",        "Enemy_001_Sc",
    "Ev_Sc",         "Five_Stage_Puzz", "Five_Stage_Puzz_Item",  "Gen_T_Sc",         "Last_Puzzle_Sc",
    "Link_Obj_Sc",   "Player_01_Sc",    "Player_Face_Change_Sc", "Player_Fallow_Sc", "TIme_Atk_Sc",
    "Text_Box_Sc1",  "Timer_Event_Sc",  "dial_Num_Sc",           "hit_Pad_PUzz_Sc",
};

// Development components of the engine's tests and samples, not the game's.
const std::set<std::string> kDevelopmentOnly = {"Probe", "Recorder", "TapWitness", "ControlWitness"};

std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The component types named in a scene file and in the files it includes.
void collectTypes(const fs::path& file, std::set<std::string>& types) {
  const std::string text = readFile(file);
  static const std::regex type(R"re("type"\s*:\s*"([A-Za-z0-9_]+)")re");
  static const std::regex include(R"re("include"\s*:\s*"([^"]+)")re");
  for (std::sregex_iterator it(text.begin(), text.end(), type), end; it != end; ++it) types.insert((*it)[1]);
  for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it)
    collectTypes(kScenes / (*it)[1].str(), types);
}

std::set<std::string> shippedTypes() {
  std::set<std::string> types;
  const std::string list = readFile(kScenes / "build.json");
  static const std::regex file(R"re("([A-Za-z0-9_./-]+\.json)")re");
  for (std::sregex_iterator it(list.begin(), list.end(), file), end; it != end; ++it)
    collectTypes(kScenes / (*it)[1].str(), types);
  return types;
}

TEST(ScriptCoverage, EveryScriptClassIsInAShippedScene) {
  const std::set<std::string> shipped = shippedTypes();
  ASSERT_FALSE(shipped.empty());
  for (const sw::ComponentType* type : sw::TypeRegistry::instance().all()) {
    if (!type->isScript || kNotShippedYet.count(type->name) || kDevelopmentOnly.count(type->name)) continue;
    EXPECT_TRUE(shipped.count(type->name)) << type->name << " is in no scene of scenes/build.json";
  }
}

// The list of classes still waiting for their stage names real classes only.
TEST(ScriptCoverage, WaitingListNamesRegisteredClasses) {
  for (const std::string& name : kNotShippedYet) {
    const sw::ComponentType* type = sw::TypeRegistry::instance().find(name);
    EXPECT_TRUE(type && type->isScript) << name << " is not a registered script class";
  }
}

}  // namespace
