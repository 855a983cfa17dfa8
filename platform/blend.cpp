#include "platform/blend.h"

#include <algorithm>
#include <cstring>

namespace sw::pixels {

namespace {

// Eight pixels at a time, written once with the compiler's vector types: the row functions are
// built twice (STAIRWELL_WIDEST), for AVX2 and for plain x86-64, and the loader picks the one the
// processor runs. An attribute, so a macro: no function can stand for it.
using Bytes = std::uint8_t __attribute__((vector_size(32)));
using Wide = std::uint16_t __attribute__((vector_size(64)));
using Words = std::uint32_t __attribute__((vector_size(32)));
using Quads = std::uint64_t __attribute__((vector_size(32)));
constexpr int kBatch = 8;
constexpr std::uint64_t kAlphaBits = 0xFF000000FF000000ull;

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define STAIRWELL_WIDEST __attribute__((target_clones("avx2", "default")))
#else
#define STAIRWELL_WIDEST
#endif

// X / 255 rounded, for X up to 255 × 255.
constexpr unsigned div255(unsigned x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// The vector helpers work in place: vectors this wide passed by value would change the
// calling convention between the two builds of the batch functions.
inline void divideBy255(Wide& x) {
  const Wide t = x + 128;
  x = (t + (t >> 8)) >> 8;
}

// Each pixel's alpha in all four of its lanes (shifts on whole pixels: a lane shuffle of this
// width is left to scalar code by the compiler).
inline void spreadAlpha(const Bytes& pixels, Wide& alphas) {
  Words words;
  std::memcpy(&words, &pixels, sizeof words);
  words >>= 24;
  words |= words << 8;
  words |= words << 16;
  Bytes spread;
  std::memcpy(&spread, &words, sizeof spread);
  alphas = __builtin_convertvector(spread, Wide);
}

// A premultiplied pixel's channels scaled by FACTORS (b, g, r, a order, 0 to 255).
std::uint32_t scaled(std::uint32_t pixel, const std::uint32_t factors[4]) {
  std::uint32_t out = 0;
  for (int c = 0; c < 4; ++c) out |= div255(((pixel >> (8 * c)) & 0xFF) * factors[c]) << (8 * c);
  return out;
}

// The tint as premultiplied factors: colour by colour × alpha, alpha by alpha.
void tintFactors(Tint tint, std::uint32_t factors[4]) {
  factors[0] = div255(tint.b * tint.a);
  factors[1] = div255(tint.g * tint.a);
  factors[2] = div255(tint.r * tint.a);
  factors[3] = tint.a;
}

// FACTORS (b, g, r, a) in the lanes of every pixel: built from whole pixels, since lane by lane
// costs more than a short row takes to blend.
inline void spreadFactors(const std::uint32_t factors[4], Wide& wide) {
  const std::uint32_t pixel = factors[0] | factors[1] << 8 | factors[2] << 16 | factors[3] << 24;
  const Words words = Words{} + pixel;
  Bytes bytes;
  std::memcpy(&bytes, &words, sizeof bytes);
  wide = __builtin_convertvector(bytes, Wide);
}

// Eight pixels: premultiplied S (tinted first unless PLAIN) over D.
inline void blendBatch(const Bytes& source, const Bytes& d, const Wide& tinted, bool plain, Bytes& out) {
  Bytes s = source;
  if (!plain) {
    Wide s16 = __builtin_convertvector(s, Wide) * tinted;
    divideBy255(s16);
    s = __builtin_convertvector(s16, Bytes);
  }
  Wide alphas;
  spreadAlpha(s, alphas);
  Wide kept = __builtin_convertvector(d, Wide) * (255 - alphas);
  divideBy255(kept);
  // Premultiplied colour is at most its alpha, so the sum stays within a byte.
  out = s + __builtin_convertvector(kept, Bytes);
}

// A row of at least a batch: whole batches, then a last batch that ends with the row and
// overlaps the one before, worked out from the pixels as they were before the row began, so
// that the overlap comes out the same (and no short copy of the tail is ever needed).
template <class Batch>
inline void eachBatch(std::uint32_t* dest, int count, Batch&& batch) {
  Bytes lastBefore;
  std::memcpy(&lastBefore, dest + count - kBatch, sizeof lastBefore);
  int at = 0;
  for (; at + kBatch <= count; at += kBatch) {
    Bytes d;
    std::memcpy(&d, dest + at, sizeof d);
    batch(at, d);
  }
  if (at < count) batch(count - kBatch, lastBefore);
}

STAIRWELL_WIDEST void blendLongRow(std::uint32_t* dest, const std::uint32_t* source, int count, Tint tint) {
  const bool plain = tint.plain();
  std::uint32_t factors[4];
  tintFactors(tint, factors);
  Wide tinted;
  spreadFactors(factors, tinted);
  eachBatch(dest, count, [&](int at, const Bytes& d) {
    Bytes s;
    std::memcpy(&s, source + at, sizeof s);
    Quads q;
    std::memcpy(&q, &s, sizeof q);
    Bytes out = d;
    if (((q[0] | q[1] | q[2] | q[3]) & kAlphaBits) == 0)  // all clear
      out = d;
    else if (plain && (q[0] & q[1] & q[2] & q[3] & kAlphaBits) == kAlphaBits)  // all solid
      out = s;
    else
      blendBatch(s, d, tinted, plain, out);
    std::memcpy(dest + at, &out, sizeof out);
  });
}

STAIRWELL_WIDEST void fillLongRow(std::uint32_t* dest, int count, std::uint32_t colour) {
  const std::uint32_t channels[4] = {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF,
                                     colour >> 24};
  Wide lit;
  spreadFactors(channels, lit);
  const Wide keep = Wide{} + static_cast<std::uint16_t>(255 - (colour >> 24));
  eachBatch(dest, count, [&](int at, const Bytes& d) {
    Wide kept = __builtin_convertvector(d, Wide) * keep;
    divideBy255(kept);
    const Bytes out = __builtin_convertvector(lit + kept, Bytes);
    std::memcpy(dest + at, &out, sizeof out);
  });
}

// Premultiplied SOURCE over DEST, one pixel: for rows shorter than a batch.
std::uint32_t over(std::uint32_t source, std::uint32_t dest) {
  const unsigned keep = 255 - (source >> 24);
  std::uint32_t out = 0;
  for (int c = 0; c < 4; ++c)
    out |= (((source >> (8 * c)) & 0xFF) + div255(((dest >> (8 * c)) & 0xFF) * keep)) << (8 * c);
  return out;
}

}  // namespace

void premultiply(std::uint32_t* pixels, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t a = pixels[i] >> 24;
    const std::uint32_t factors[4] = {a, a, a, 255};
    pixels[i] = scaled(pixels[i], factors);
  }
}

void blendRow(std::uint32_t* dest, const std::uint32_t* source, int count, Tint tint) {
  if (count >= kBatch) {
    blendLongRow(dest, source, count, tint);
    return;
  }
  for (int i = 0; i < count; ++i) dest[i] = over(tinted(source[i], tint), dest[i]);
}

std::uint32_t tinted(std::uint32_t colour, Tint tint) {
  if (tint.plain()) return colour;
  std::uint32_t factors[4];
  tintFactors(tint, factors);
  return scaled(colour, factors);
}

void fillRow(std::uint32_t* dest, int count, std::uint32_t colour) {
  const std::uint32_t alpha = colour >> 24;
  if (alpha == 0) return;
  if (alpha == 255) {
    std::fill(dest, dest + count, colour);
    return;
  }
  if (count >= kBatch) {
    fillLongRow(dest, count, colour);
    return;
  }
  for (int i = 0; i < count; ++i) dest[i] = over(colour, dest[i]);
}

void fillRow(std::uint32_t* dest, int count, Tint colour) {
  const std::uint32_t factors[4] = {colour.a, colour.a, colour.a, 255};
  fillRow(dest, count,
          scaled((std::uint32_t{colour.a} << 24) | (std::uint32_t{colour.r} << 16) |
                     (std::uint32_t{colour.g} << 8) | colour.b,
                 factors));
}

}  // namespace sw::pixels
