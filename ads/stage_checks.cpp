// `stairwell check` rules for the hint adverts: the objects that a reward switches must be set,
// or the reward stops half way.
#include "ads/HintAdsManager.h"
#include "ads/RewardVideoAd.h"
#include "app/checker.h"
#include "engine/scene.h"

namespace sw {

namespace {

void requireSet(CheckReport& report, const GameObject& object, const char* component, const char* field,
                const ObjectRef& ref) {
  if (!ref) report.problem(object, component, field, "not set: the reward switches it");
}

void checkAdverts(Engine&, const Scene& scene, CheckReport& report) {
  for (GameObject* object : scene.objects()) {
    if (auto* reward = object->tryComponent<RewardVideoAd>()) {
      requireSet(report, *object, "RewardVideoAd", "obj", reward->obj);
      requireSet(report, *object, "RewardVideoAd", "obj2", reward->obj2);
    }
    if (auto* hints = object->tryComponent<HintAdsManager>()) {
      requireSet(report, *object, "HintAdsManager", "hint_Obj", hints->hint_Obj);
      requireSet(report, *object, "HintAdsManager", "hint_PopUp", hints->hint_PopUp);
    }
  }
}

const bool registered = (registerStageCheck("ads.rewards", checkAdverts), true);

}  // namespace

}  // namespace sw
