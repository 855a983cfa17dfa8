#include "platform/layout.h"

#include <algorithm>
#include <charconv>

namespace sw::layout {

Viewport fit(Size output, Size view) {
  if (output.width <= 0 || output.height <= 0 || view.width <= 0 || view.height <= 0) return {};
  float scale = std::min(float(output.width) / float(view.width), float(output.height) / float(view.height));
  float w = float(view.width) * scale, h = float(view.height) * scale;
  return {(float(output.width) - w) * 0.5f, (float(output.height) - h) * 0.5f, w, h, scale};
}

Size defaultWindowSize(Size usableDesktop, Size view) {
  constexpr int kMinHeight = 320;
  if (usableDesktop.width <= 0 || usableDesktop.height <= 0) return view;
  int height = std::max(kMinHeight, usableDesktop.height * 9 / 10);
  int width = height * view.width / view.height;
  if (width > usableDesktop.width) {
    width = usableDesktop.width;
    height = width * view.height / view.width;
  }
  return {std::max(1, width), std::max(1, height)};
}

bool parseWindowSize(const std::string& text, Size& out) {
  constexpr int kMaxSide = 16384;
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  auto number = [](const char* begin, const char* end, int& value) {
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end && value > 0 && value <= kMaxSide;
  };
  Size size;
  if (!number(text.data(), text.data() + x, size.width)) return false;
  if (!number(text.data() + x + 1, text.data() + text.size(), size.height)) return false;
  out = size;
  return true;
}

}  // namespace sw::layout
