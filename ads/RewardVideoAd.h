#pragma once
// Keeps one rewarded advert of the first network loaded, shows it when a button asks, and when
// the viewer has earned the reward switches one object on and another off. After each advert
// it loads the next one.
#include <memory>
#include <string>

#include "ads/ad_config.h"
#include "ads/rewarded_ad.h"
#include "engine/script.h"

namespace sw {

class RewardVideoAd : public Script {
 private:
  std::string unitID{ad_config::kRewardedUnitId};
  // The first advert, and every advert of a development build, use this one (the same value).
  std::string test_unitID{ad_config::kRewardedUnitId};
  std::string test_DeviceID{ad_config::kTestDeviceId};
  std::shared_ptr<ads::RewardedAd> videoAd;

 public:
  static bool ShowAd;
  ObjectRef obj;   // activated when the reward is earned
  ObjectRef obj2;  // deactivated when the reward is earned

  void onStart() override;

  void Show();
  std::shared_ptr<ads::RewardedAd> ReloadAd();

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad();
  void HandleOnAdFailedToShow();
  void HandleOnAdOpening();
  void HandleOnAdClosed();
  void HandleOnUserEarnedReward();

 private:
  void Handle(ads::RewardedAd& ad);
  void Load();
  Routine ShowRewardAd();
  ads::RewardedAd& currentAd() const;
};

}  // namespace sw
