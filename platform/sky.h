#pragma once
// The night sky behind the world, for scenes whose sky material has a fade value: a deep blue
// overhead that warms to a dim rust at the horizon, paling towards a grey-blue dawn as the
// value goes from 0 to 1. Kept free of SDL so that the colours can be tested alone.
#include <vector>

#include "engine/math.h"

namespace sw::sky {

// The sky colour at HEIGHT (0 at the top of the view, 1 at the bottom) for a fade VALUE
// (0 deepest night, 1 dawn; values outside are held at the ends). Opaque.
Color colourAt(float height, float value);

// A star: where it sits in the view (0…1 across and down) and how bright it is at night.
struct Star {
  float x, y, brightness;
};
// The same few stars every time, all in the upper part of the sky.
const std::vector<Star>& stars();
// How much of a star's brightness shows at VALUE: the dawn puts them out.
float starVisibility(float value);

}  // namespace sw::sky
