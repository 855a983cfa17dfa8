// `stairwell check` reads every sound recipe that a scene plays, as the mixer would: a broken
// recipe is reported at the field that names it, with the recipe file and the recipe's own field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/checker.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixture = fs::path(STAIRWELL_SOURCE_DIR) / "tests/scenarios/audio/broken_recipe";

TEST(RecipeCheck, ABrokenOrMissingRecipeIsReportedWithItsPlace) {
  const std::string scene = (kFixture / "scene.json").string() + ": ";
  const std::string sounds = (kFixture / "assets/sounds").string() + "/";
  const std::vector<std::string> expected = {
      scene + "object Hum, component SoundSource, field clip: " + sounds +
          "broken_hum.json: voices[0].freq: expected a number or [start, end]",
      scene + "object Sounds, component Sound_Play_Sc, field AudioList[1]: " + sounds +
          "broken_range.json: duration: 90 is out of range 0.01..30",
      scene + "object Sounds, component Sound_Play_Sc, field AudioList[2]: no sound recipe missing_clip",
  };
  EXPECT_EQ(sw::checkStages(kFixture, kFixture / "assets"), expected);
}

}  // namespace
