/*
 * Starts the first advertising network by handing the configured application identifier to the
 * engine's advertising service in onStart().
 */
#include "ads/Ads_Init_Sc.h"

#include <string>

#include "ads/ad_config.h"
#include "ads/ad_service.h"
#include "engine/reflection.h"

namespace sw {

void Ads_Init_Sc::onStart() {
  ads::AdService::of(engine()).initialize(std::string(ad_config::kApplicationId));
}

const Registration adsInitRegistration = ComponentClass<Ads_Init_Sc>("Ads_Init_Sc");

}  // namespace sw
