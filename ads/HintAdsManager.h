#pragma once
// Shows a rewarded video of the second network and, when it was watched to the end, shows the
// hint and hides the hint offer.
#include "ads/ad_service.h"
#include "engine/script.h"

namespace sw {

class HintAdsManager : public Script {
 public:
  ObjectRef hint_Obj;    // the hint
  ObjectRef hint_PopUp;  // the hint offer

  void ShowRewarded();
  void ShowRewarded222();
  void is_DDD();

 private:
  void HandleShowResult(ads::ShowResult result);
};

}  // namespace sw
