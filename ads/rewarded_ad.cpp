/*
 * Holds one advert's state and its listeners, and forwards load() and show() to the service, which
 * changes the state and calls the handlers.
 */
#include "ads/rewarded_ad.h"

#include "ads/ad_service.h"

namespace sw::ads {

RewardedAd::RewardedAd(AdService& service, std::string unitId, Component& owner, int sceneSerial)
    : service_(service), unitId_(std::move(unitId)), owner_(owner), sceneSerial_(sceneSerial) {}

// The notice's enum value is the array index, so AdNotice has to run from zero without gaps and
// match kAdNoticeCount.
void RewardedAd::listen(AdNotice notice, const char* callback, std::function<void()> handler) {
  listeners_[static_cast<size_t>(notice)] = {callback, std::move(handler)};
}

void RewardedAd::load(const AdRequest& /*request*/) { service_.requestLoad(*this); }

void RewardedAd::show() { service_.requestShow(*this); }

const char* noticeName(AdNotice notice) {
  switch (notice) {
    case AdNotice::Loaded:
      return "loaded";
    case AdNotice::FailedToLoad:
      return "failedtoload";
    case AdNotice::FailedToShow:
      return "failedtoshow";
    case AdNotice::Opening:
      return "opening";
    case AdNotice::Closed:
      return "closed";
    case AdNotice::RewardEarned:
      return "reward";
  }
  return "notice";
}

}  // namespace sw::ads
