// `stairwell check` rules for the hint adverts: the objects that a reward switches must be set,
// or the reward stops half way.
#include "ads/HintAdsManager.h"
#include "ads/RewardVideoAd.h"
#include "ads/ad_checks.h"
#include "engine/checks.h"

namespace sw::ad_checks {

namespace {
const char* const kWhy = "the reward switches it";
}

void checkReward(CheckContext& c, const GameObject& object, const RewardVideoAd& reward) {
  c.requireSet({object, "RewardVideoAd", "obj"}, reward.obj, kWhy);
  c.requireSet({object, "RewardVideoAd", "obj2"}, reward.obj2, kWhy);
}

void checkHints(CheckContext& c, const GameObject& object, const HintAdsManager& hints) {
  c.requireSet({object, "HintAdsManager", "hint_Obj"}, hints.hint_Obj, kWhy);
  c.requireSet({object, "HintAdsManager", "hint_PopUp"}, hints.hint_PopUp, kWhy);
}

}  // namespace sw::ad_checks
