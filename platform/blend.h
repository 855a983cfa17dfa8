#pragma once
// Blending ARGB8888 pixels the way SDL's blend mode does (colour = source over destination by
// the source's alpha), four pixels at a time: SDL's software renderer takes three to ten
// nanoseconds a pixel for it, which made translucent layers most of a drawn frame.
#include <cstdint>

namespace sw::pixels {

// A colour and alpha that multiply the source, as a texture's colour and alpha modulation do.
struct Tint {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool plain() const { return (r & g & b & a) == 255; }
};

// Straight-alpha pixels made premultiplied (each colour times its alpha), as blendRow reads them.
void premultiply(std::uint32_t* pixels, int count);

// COUNT premultiplied pixels of SOURCE, tinted, over DEST: each channel (alpha too) becomes
// source + dest × (255 − source alpha) / 255, rounded; the same as blending the straight picture.
void blendRow(std::uint32_t* dest, const std::uint32_t* source, int count, Tint tint);

// COUNT pixels of DEST under COLOUR (straight alpha), by the same rule.
void fillRow(std::uint32_t* dest, int count, Tint colour);
// The same with a premultiplied colour.
void fillRow(std::uint32_t* dest, int count, std::uint32_t colour);

// A premultiplied colour times TINT.
std::uint32_t tinted(std::uint32_t colour, Tint tint);

}  // namespace sw::pixels
