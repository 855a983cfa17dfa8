/*
 * Keeps a rewarded advert handle in videoAd through a cycle of load, show and replace. onStart()
 * makes the first handle, Show() starts a routine that waits for it to load, and the service's
 * notices come back through the listeners set by Handle(). The Closed notice puts a fresh, already
 * loading handle in place of the used one.
 */
#include "ads/RewardVideoAd.h"

#include "ads/ad_checks.h"
#include "ads/ad_service.h"
#include "engine/reflection.h"

namespace sw {

bool RewardVideoAd::ShowAd = false;

void RewardVideoAd::onStart() {
  auto& service = ads::AdService::of(engine());
  // The service is initialised again here, with the unit identifier.
  service.initialize(unitID);
  videoAd = service.createRewardedAd(test_unitID, *this);
  // The listeners are attached before the load is requested, so they are in place for its answer.
  Handle(*videoAd);
  Load();
}

void RewardVideoAd::Show() { startRoutine(ShowRewardAd()); }

// No time limit: a waiting routine asks every frame until the advert loads or the scene ends.
Routine RewardVideoAd::ShowRewardAd() {
  while (!currentAd().isLoaded()) co_await NextFrame{};
  // currentAd() is read anew each frame, so a handle that HandleOnAdClosed() swaps in during the
  // wait is the one shown. Nothing suspends between the loaded test and this call.
  currentAd().show();
}

std::shared_ptr<ads::RewardedAd> RewardVideoAd::ReloadAd() {
  const std::string& unit = isDevelopmentBuild() ? test_unitID : unitID;
  auto ad = ads::AdService::of(engine()).createRewardedAd(unit, *this);
  Handle(*ad);
  ads::AdRequest request;
  ad->load(request);
  return ad;
}

void RewardVideoAd::Handle(ads::RewardedAd& ad) {
  using ads::AdNotice;
  ad.listen(AdNotice::Loaded, "HandleOnAdLoaded", [this] { HandleOnAdLoaded(); });
  ad.listen(AdNotice::FailedToLoad, "HandleOnAdFailedToLoad", [this] { HandleOnAdFailedToLoad(); });
  ad.listen(AdNotice::FailedToShow, "HandleOnAdFailedToShow", [this] { HandleOnAdFailedToShow(); });
  ad.listen(AdNotice::Opening, "HandleOnAdOpening", [this] { HandleOnAdOpening(); });
  ad.listen(AdNotice::Closed, "HandleOnAdClosed", [this] { HandleOnAdClosed(); });
  ad.listen(AdNotice::RewardEarned, "HandleOnUserEarnedReward", [this] { HandleOnUserEarnedReward(); });
}

void RewardVideoAd::Load() {
  ads::AdRequest request;
  currentAd().load(request);
}

// Reports a handle that was not created yet, as before onStart(), by name instead of dereferencing
// null.
ads::RewardedAd& RewardVideoAd::currentAd() const {
  if (!videoAd) raise("empty reference videoAd");
  return *videoAd;
}

void RewardVideoAd::HandleOnAdLoaded() {}
void RewardVideoAd::HandleOnAdFailedToLoad() {}
void RewardVideoAd::HandleOnAdFailedToShow() {}
void RewardVideoAd::HandleOnAdOpening() {}

// A handle shows its advert once, so a new one takes its place. The assignment lets the old handle
// go, and notices still queued for it are then dropped; the reward therefore has to be delivered
// before the close.
void RewardVideoAd::HandleOnAdClosed() { videoAd = ReloadAd(); }

void RewardVideoAd::HandleOnUserEarnedReward() {
  obj->SetActive(true);
  obj2->SetActive(false);
}

const Registration rewardVideoAdRegistration =
    ComponentClass<RewardVideoAd>("RewardVideoAd")
        .field("obj", &RewardVideoAd::obj)
        .field("obj2", &RewardVideoAd::obj2)
        .op("Show", &RewardVideoAd::Show)
        .op("HandleOnAdLoaded", &RewardVideoAd::HandleOnAdLoaded)
        .op("HandleOnAdFailedToLoad", &RewardVideoAd::HandleOnAdFailedToLoad)
        .op("HandleOnAdFailedToShow", &RewardVideoAd::HandleOnAdFailedToShow)
        .op("HandleOnAdOpening", &RewardVideoAd::HandleOnAdOpening)
        .op("HandleOnAdClosed", &RewardVideoAd::HandleOnAdClosed)
        .op("HandleOnUserEarnedReward", &RewardVideoAd::HandleOnUserEarnedReward)
        .check(ad_checks::kRule, ad_checks::checkReward);

}  // namespace sw
