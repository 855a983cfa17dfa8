#pragma once
// Screen geometry of the portrait view, kept free of SDL so that it can be tested alone.

#include "engine/view.h"

namespace sw::layout {

inline constexpr int kViewWidth = kReferenceWidth;
inline constexpr int kViewHeight = kReferenceHeight;

struct Size {
  int width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Viewport {
  float x = 0, y = 0, width = 0, height = 0;  // in output pixels
  float scale = 1;                            // output pixels per view pixel
};

// The largest 9:16 area centred in an output of the given size; the rest are the bars.
Viewport fit(Size output, Size view = {kViewWidth, kViewHeight});

// A first window that fits the usable desktop: 90% of its height, the view's aspect,
// never wider than the desktop and never below a small minimum.
Size defaultWindowSize(Size usableDesktop, Size view = {kViewWidth, kViewHeight});

}  // namespace sw::layout
