/*
 * Works out where the view sits in an output and how large the first window is.
 */
#include "platform/layout.h"

#include <algorithm>

namespace sw::layout {

Viewport fit(Size output, Size view) {
  if (output.width <= 0 || output.height <= 0 || view.width <= 0 || view.height <= 0) return {};
  // The tighter side decides: 720x1280 in 1920x1080 gives min(2.67, 0.84), so the view is 607.5
  // wide with bars of 656.25 beside it.
  float scale = std::min(float(output.width) / float(view.width), float(output.height) / float(view.height));
  float w = float(view.width) * scale, h = float(view.height) * scale;
  return {(float(output.width) - w) * 0.5f, (float(output.height) - h) * 0.5f, w, h, scale};
}

Size defaultWindowSize(Size usableDesktop, Size view) {
  constexpr int kMinHeight = 320;
  if (usableDesktop.width <= 0 || usableDesktop.height <= 0) return view;
  // A 1920x1080 desktop gives 972, then a width of 546.
  int height = std::max(kMinHeight, usableDesktop.height * 9 / 10);
  int width = height * view.width / view.height;
  if (width > usableDesktop.width) {
    width = usableDesktop.width;
    height = width * view.height / view.width;
  }
  return {std::max(1, width), std::max(1, height)};
}

}  // namespace sw::layout
