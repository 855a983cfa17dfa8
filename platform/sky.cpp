#include "platform/sky.h"

#include <algorithm>
#include <cmath>

namespace sw::sky {

namespace {

struct Rgb {
  float r, g, b;
};

// Night and dawn, each as a colour overhead and one at the horizon.
constexpr Rgb kNightTop{0.027f, 0.043f, 0.122f};
constexpr Rgb kNightHorizon{0.235f, 0.118f, 0.078f};
constexpr Rgb kDawnTop{0.333f, 0.392f, 0.490f};
constexpr Rgb kDawnHorizon{0.647f, 0.561f, 0.510f};
constexpr int kStarCount = 48;

Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A small fixed sequence, so that the stars stay where they are from frame to frame and run to run.
float nextUnit(unsigned& state) {
  state = state * 1664525u + 1013904223u;
  return float(state >> 8) / float(1u << 24);
}

}  // namespace

Color colourAt(float height, float value) {
  float h = std::clamp(std::isfinite(height) ? height : 0.f, 0.f, 1.f);
  float v = std::clamp(std::isfinite(value) ? value : 0.f, 0.f, 1.f);
  // The horizon glow stays low: most of the sky keeps the colour overhead.
  float glow = std::pow(h, 2.2f);
  Rgb night = mix(kNightTop, kNightHorizon, glow);
  Rgb dawn = mix(kDawnTop, kDawnHorizon, glow);
  Rgb c = mix(night, dawn, v);
  return {c.r, c.g, c.b, 1};
}

const std::vector<Star>& stars() {
  static const std::vector<Star> field = [] {
    std::vector<Star> made;
    unsigned state = 0x5eed5u;
    for (int i = 0; i < kStarCount; ++i) {
      float x = nextUnit(state);
      float y = 0.55f * nextUnit(state) * nextUnit(state);  // thicker overhead
      float brightness = 0.35f + 0.5f * nextUnit(state);
      made.push_back({x, y, brightness});
    }
    return made;
  }();
  return field;
}

float starVisibility(float value) {
  float v = std::clamp(std::isfinite(value) ? value : 0.f, 0.f, 1.f);
  return std::clamp(1.f - v * 1.6f, 0.f, 1.f);
}

}  // namespace sw::sky
