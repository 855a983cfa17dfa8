#include "platform/dirty_rects.h"

namespace sw {

void DirtyRects::add(SDL_Rect rect) {
  if (rect.w <= 0 || rect.h <= 0) return;
  // A merged rectangle may now overlap one passed over before: look again from the start.
  for (size_t i = 0; i < rects_.size();) {
    if (!SDL_HasIntersection(&rects_[i], &rect)) {
      ++i;
      continue;
    }
    SDL_UnionRect(&rects_[i], &rect, &rect);
    rects_[i] = rects_.back();
    rects_.pop_back();
    i = 0;
  }
  if (rects_.size() == kMaxRects) {
    for (const SDL_Rect& r : rects_) SDL_UnionRect(&r, &rect, &rect);
    rects_.clear();
  }
  rects_.push_back(rect);
}

long long DirtyRects::area() const {
  long long sum = 0;
  for (const SDL_Rect& r : rects_) sum += static_cast<long long>(r.w) * r.h;
  return sum;
}

}  // namespace sw
