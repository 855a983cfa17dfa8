#include "flow/Stage_Select_Sc.h"

#include <algorithm>

#include "engine/reflection.h"

namespace sw {

namespace {
const char* const kMaxStageKey = "Max_Stage";
}  // namespace

void Stage_Select_Sc::onCreate() {
  useReferenceScreen();
  keepScreenOn();
}

void Stage_Select_Sc::onStart() {
  Clear_Stage = getPrefInt(kMaxStageKey);
  is_Stage_Set();
}

// Covers 0 .. Clear_Stage - 3, stopping at the end of the list: progress beyond the last cover
// leaves every cover hidden. Counted in 64 bits, so any stored value is safe to offset.
void Stage_Select_Sc::is_Stage_Set() {
  const int64_t reached = static_cast<int64_t>(Clear_Stage) - kFirstCoveredStage + 1;
  const int64_t count = std::min<int64_t>(reached, Stage_Listtt.Count());
  for (int i = 0; i < count; ++i) Stage_Listtt[i]->SetActive(false);
}

void Stage_Select_Sc::is_State_Go(int num) { loadScene(num); }

const Registration stageSelectRegistration = ComponentClass<Stage_Select_Sc>("Stage_Select_Sc")
                                                 .field("Stage_Listtt", &Stage_Select_Sc::Stage_Listtt)
                                                 .field("Clear_Stage", &Stage_Select_Sc::Clear_Stage)
                                                 .op("is_Stage_Set", &Stage_Select_Sc::is_Stage_Set)
                                                 .op("is_State_Go", &Stage_Select_Sc::is_State_Go);

}  // namespace sw
