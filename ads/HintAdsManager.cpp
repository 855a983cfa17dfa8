/*
 * Offers a hint in return for a rewarded video of the second network. ShowRewarded() asks the
 * service for the video, and the service later calls HandleShowResult(), which swaps the offer for
 * the hint when the video finished.
 */
#include "ads/HintAdsManager.h"

#include "ads/ad_checks.h"
#include "engine/reflection.h"

namespace sw {

namespace {
const char* const kPressedLine = "끼횰";
const char* const kPlacement = "rewardedVideo";
}  // namespace

void HintAdsManager::ShowRewarded() {
  log(kPressedLine);
  auto& service = ads::AdService::of(engine());
  // The ready test does not look at the screen. When another advert is showing, show() still
  // answers, with Failed.
  if (!service.isReady()) {
    log("AD FAIL");
    return;
  }
  ads::ShowOptions options;
  options.callback = "HandleShowResult";
  // The lambda holds a bare this. The service queues the result and drops it, without calling the
  // lambda, once the scene has ended.
  options.resultCallback = [this](ads::ShowResult result) { HandleShowResult(result); };
  service.show(kPlacement, std::move(options), *this);
}

void HintAdsManager::ShowRewarded222() { log(kPressedLine); }

void HintAdsManager::is_DDD() {
  log(kPressedLine);
  gameObject().SetActive(false);
}

void HintAdsManager::HandleShowResult(ads::ShowResult result) {
  switch (result) {
    case ads::ShowResult::Failed:
      logError("The ad failed to be shown.");
      return;
    case ads::ShowResult::Skipped:
      log("The ad was skipped before reaching the end.");
      return;
    case ads::ShowResult::Finished:
      log("The ad was successfully shown.");
      // Finished is the one result that changes the scene; after Failed or Skipped the offer stays
      // as it was.
      hint_Obj->SetActive(true);
      hint_PopUp->SetActive(false);
      return;
  }
}

const Registration hintAdsManagerRegistration = ComponentClass<HintAdsManager>("HintAdsManager")
                                                    .field("hint_Obj", &HintAdsManager::hint_Obj)
                                                    .field("hint_PopUp", &HintAdsManager::hint_PopUp)
                                                    .op("ShowRewarded", &HintAdsManager::ShowRewarded)
                                                    .op("ShowRewarded222", &HintAdsManager::ShowRewarded222)
                                                    .op("is_DDD", &HintAdsManager::is_DDD)
                                                    .check(ad_checks::kRule, ad_checks::checkHints);

}  // namespace sw
