#pragma once
// Pushes an animated fade amount into the sky material every frame, for background fades.
#include "engine/script.h"

namespace sw {

class Image_Fade_Sc : public Script {
 public:
  float value = 0;  // set by the scene or an animation; this script only reads it

  void onUpdate() override;
};

}  // namespace sw
