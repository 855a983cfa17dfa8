// `play --stage N` takes the stage number the player sees, not a build index.
#include <gtest/gtest.h>

#include "app/play.h"

namespace {

TEST(PlayStage, TheNumberThePlayerSeesNamesItsScene) {
  // Entry N - 1 holds the scene index of stage N. Index 5 is absent, so stage 3 reads entry 2 and
  // gets 6.
  const std::vector<int> stages = {3, 4, 6, 7, 8, 9, 10, 11};
  EXPECT_EQ(std::get<int>(sw::sceneForStage(0, stages)), 0) << "no stage: the title";
  EXPECT_EQ(std::get<int>(sw::sceneForStage(1, stages)), 3) << "1 is the apartment";
  EXPECT_EQ(std::get<int>(sw::sceneForStage(3, stages)), 6) << "the lift between 2 and 3 is no stage";
  EXPECT_EQ(std::get<int>(sw::sceneForStage(8, stages)), 11);
  // 9 is one past the eight entries.
  for (int wrong : {9, -1, 100})
    EXPECT_EQ(std::get<std::string>(sw::sceneForStage(wrong, stages)),
              "no stage " + std::to_string(wrong) + ": the stages are 1 to 8");
  // Without stages even 1 must yield the error text instead of an index.
  EXPECT_TRUE(std::holds_alternative<std::string>(sw::sceneForStage(1, {})));
}

}  // namespace
