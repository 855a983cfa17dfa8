// The world scripts' stage checks on a fixture build: a scene whose data fits every world script
// (no problems) and one whose objects each hold the faults the checks must name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/checker.h"
#include "engine/checks.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/services.h"
#include "tests/unit/stage_check_support.h"
#include "world/world_checks.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = STAIRWELL_SOURCE_DIR;
const fs::path kFixture = kSource / "tests/scenarios/world/stage_checks";

using sw::test::readLines;

// The world checks alone, scene by scene, labelled with the scene's file name.
std::vector<std::string> worldProblems() {
  auto prefs = sw::makeMemoryPreferences();
  sw::SilentAudio audio((kSource / "assets/sounds").string());
  sw::EngineSetup setup;
  setup.scenesDir = kFixture;
  setup.assetsDir = kSource / "assets";
  setup.prefs = prefs.get();
  setup.audio = &audio;
  sw::Engine engine(setup);
  EXPECT_FALSE(engine.readBuildList());
  std::vector<std::string> problems;
  for (size_t i = 0; i < engine.buildList().size(); ++i) {
    auto result = sw::loadSceneFile(engine, kFixture / engine.buildList()[i], static_cast<int>(i));
    EXPECT_TRUE(result.scene) << engine.buildList()[i];
    if (!result.scene) continue;
    result.scene->index();
    sw::CheckReport report(engine.buildList()[i]);
    sw::CheckContext context(engine, *result.scene, report);
    sw::runStageChecks(context, {sw::world_checks::kRule});
    for (const std::string& line : report.lines()) problems.push_back(line);
  }
  return problems;
}

TEST(WorldStageChecks, NamesEveryFaultWithItsPlace) {
  auto actual = worldProblems();
  if (std::getenv("STAIRWELL_UPDATE_EXPECTED")) {
    std::ofstream out(kFixture / "expected_problems.txt");
    for (auto& line : actual) out << line << '\n';
    return;
  }
  EXPECT_EQ(actual, readLines(kFixture / "expected_problems.txt"));
}

// `stairwell check` runs the world checks among the others.
TEST(WorldStageChecks, RunByTheStageChecker) {
  auto all = sw::checkStages(kFixture, kSource / "assets");
  for (const std::string& expected : readLines(kFixture / "expected_problems.txt")) {
    bool found = false;
    for (const std::string& line : all) found = found || line.ends_with(expected.substr(expected.find(':')));
    EXPECT_TRUE(found) << expected;
  }
}

}  // namespace
