#pragma once
// Initialises the first advertising network when its scene starts. The game shows no banners.
#include "engine/script.h"

namespace sw {

class Ads_Init_Sc : public Script {
 public:
  void onStart() override;
};

}  // namespace sw
