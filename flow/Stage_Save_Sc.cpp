/*
 * Records the current scene's index as the stage when the object is created, and as the maximum
 * too if it is not below the stored one. With a maximum of 7, entering scene 4 stores stage 4 and
 * leaves the 7.
 */
#include "flow/Stage_Save_Sc.h"

#include "engine/reflection.h"
#include "flow/save_notice.h"

namespace sw {

namespace {
const char* const kStageKey = "Stage";
const char* const kMaxStageKey = "Max_Stage";
constexpr int32_t kResetMaxStage = 1;
}  // namespace

void Stage_Save_Sc::onCreate() {
  fitScreenToDeviceWidth();
  keepScreenOn();
  Now_Stage = currentSceneIndex();
  // Has to be read before is_Stage_Save, which compares against it.
  Max_Stage = getPrefInt(kMaxStageKey);
  is_Stage_Save();
}

void Stage_Save_Sc::is_Stage_Save() {
  bool kept = setPrefInt(kStageKey, Now_Stage);
  // Replaying an earlier stage never lowers the highest index reached.
  if (Now_Stage >= Max_Stage) kept = setPrefInt(kMaxStageKey, Now_Stage) && kept;
  // False if either write failed; the second call stands left of the &&, so it runs even after a
  // failed first.
  tellIfNotSaved(engine(), kept);
}

void Stage_Save_Sc::is_save_reset() {
  tellIfNotSaved(engine(), setPrefInt(kMaxStageKey, kResetMaxStage));
  // Read back from the store, so the field follows what it holds and not what was asked for.
  Max_Stage = getPrefInt(kMaxStageKey);
}

const Registration stageSaveRegistration = ComponentClass<Stage_Save_Sc>("Stage_Save_Sc")
                                               .field("Now_Stage", &Stage_Save_Sc::Now_Stage)
                                               .field("Max_Stage", &Stage_Save_Sc::Max_Stage)
                                               .op("is_Stage_Save", &Stage_Save_Sc::is_Stage_Save)
                                               .op("is_save_reset", &Stage_Save_Sc::is_save_reset);

}  // namespace sw
