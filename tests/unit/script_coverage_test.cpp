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
    if (!type->isScript || kDevelopmentOnly.count(type->name)) continue;
    EXPECT_TRUE(shipped.count(type->name)) << type->name << " is in no scene of scenes/build.json";
  }
}

}  // namespace
