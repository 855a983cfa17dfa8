/*
 * Checks the stored stage against the build's stage list, both to set up the title's buttons and
 * to choose the scene to load. The two share one function, so the label and the scene loaded
 * follow the same rule.
 */
#include "flow/Continue_Sc.h"

#include <algorithm>

#include "engine/reflection.h"

namespace sw {

namespace {
const char* const kStageKey = "Stage";
constexpr int kOpeningScene = 1;  // a new game starts with the opening
const char* const kContinueLabel = "이어하기";
}  // namespace

std::optional<int> stageToContinue(int storedStage, const std::vector<int>& stages) {
  // The list is searched, not treated as a range: with stages 2 and 5, a stored 3 gives nothing.
  if (std::find(stages.begin(), stages.end(), storedStage) == stages.end()) return std::nullopt;
  return storedStage;
}

void Continue_Sc::onCreate() {
  if (!stageToContinue(getPrefInt(kStageKey), stageScenes())) return;
  Label->setText(kContinueLabel);
  New_Game->SetActive(true);
}

void Continue_Sc::is_Continue() {
  // The record is read again at the press, not remembered from onCreate.
  loadScene(stageToContinue(getPrefInt(kStageKey), stageScenes()).value_or(kOpeningScene));
}

const Registration continueRegistration = ComponentClass<Continue_Sc>("Continue_Sc")
                                              .field("Label", &Continue_Sc::Label)
                                              .field("New_Game", &Continue_Sc::New_Game)
                                              .op("is_Continue", &Continue_Sc::is_Continue);

}  // namespace sw
