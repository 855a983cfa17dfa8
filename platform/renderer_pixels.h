#pragma once
// Small pixel helpers shared by the renderer's files.
#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace sw {

inline Uint8 channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

inline Uint32* row(SDL_Surface& s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch);
}

// The side of the square tiles a large, partly see-through picture is cut into.
constexpr int kTileSide = 64;

}  // namespace sw
