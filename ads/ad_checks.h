#pragma once
// The hint adverts' stage checks (rule "ads.rewards"), declared here for the reflection tables
// of the classes they check.
#include <string>

namespace sw {

class CheckContext;
class GameObject;
class HintAdsManager;
class RewardVideoAd;

namespace ad_checks {

inline const std::string kRule = "ads.rewards";

void checkReward(CheckContext& context, const GameObject& object, const RewardVideoAd& reward);
void checkHints(CheckContext& context, const GameObject& object, const HintAdsManager& hints);

}  // namespace ad_checks

}  // namespace sw
