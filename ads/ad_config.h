#pragma once
// The advertising identifiers of the first network. This header is the one place where they
// are configured; change them here for a release. The adverts are simulated (ads/ad_service.h),
// so the values only name the application and the rewarded-video unit in requests and the trace.
#include <string_view>

namespace sw::ad_config {

// Passed when the first network's service is initialised (Ads_Init_Sc).
inline constexpr std::string_view kApplicationId = "stairwell-app-0001";
// The rewarded-video unit that RewardVideoAd loads and shows.
inline constexpr std::string_view kRewardedUnitId = "stairwell-rewarded-hint-0001";
// A test device of the first network; nothing sends it.
inline constexpr std::string_view kTestDeviceId = "stairwell-test-device";

}  // namespace sw::ad_config
