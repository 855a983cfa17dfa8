#pragma once
// The parts of a frame that changed since the last one, as a few rectangles that never overlap:
// a pixel is drawn again at most once however many changes touch it.
#include <vector>

#include <SDL_rect.h>

namespace sw {

class DirtyRects {
 public:
  // More separate rectangles than this are merged into their bounding box: past a handful, the
  // pixels between them cost less than going over every listed picture once more per rectangle.
  static constexpr size_t kMaxRects = 16;

  DirtyRects() { rects_.reserve(kMaxRects + 1); }
  void clear() { rects_.clear(); }
  // Adds RECT, merged with every rectangle it overlaps (an empty one adds nothing).
  void add(SDL_Rect rect);
  const std::vector<SDL_Rect>& rects() const { return rects_; }
  long long area() const;

 private:
  std::vector<SDL_Rect> rects_;
};

}  // namespace sw
