// The changed parts of a frame: rectangles that overlap are merged, however they came in, so
// that no pixel is drawn twice; too many are merged into one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/dirty_rects.h"

namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(DirtyRects, OverlappingRectanglesAreMergedAndApartOnesKept) {
  struct Case {
    const char* what;
    std::vector<SDL_Rect> added, expected;
  } cases[] = {
      {"an empty one adds nothing", {{5, 5, 0, 10}, {5, 5, 10, -1}}, {}},
      {"apart", {{0, 0, 10, 10}, {20, 0, 10, 10}}, {{0, 0, 10, 10}, {20, 0, 10, 10}}},
      {"touching edges stay apart", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 10, 10}, {10, 0, 10, 10}}},
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
      {"inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, {{0, 0, 100, 100}}},
      // The merge of the last two reaches the first, which it did not overlap on its own.
      {"a merge that reaches an earlier one",
       {{0, 0, 10, 10}, {30, 0, 10, 10}, {35, 5, 10, 10}, {8, 12, 30, 4}},
       {{0, 0, 45, 16}}},
  };
  for (const Case& c : cases) {
    sw::DirtyRects rects;
    for (const SDL_Rect& r : c.added) rects.add(r);
    std::vector<SDL_Rect> got = rects.rects();
    ASSERT_EQ(got.size(), c.expected.size()) << c.what;
    for (const SDL_Rect& want : c.expected)
      EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const SDL_Rect& r) { return sameRect(r, want); }))
          << c.what << ": no " << want.x << "," << want.y << " " << want.w << "x" << want.h;
  }
}

TEST(DirtyRects, TooManyBecomeTheirBoundingBox) {
  sw::DirtyRects rects;
  for (int i = 0; i <= static_cast<int>(sw::DirtyRects::kMaxRects); ++i) rects.add({i * 20, i * 3, 10, 10});
  const int last = static_cast<int>(sw::DirtyRects::kMaxRects);
  ASSERT_EQ(rects.rects().size(), 1u);
  EXPECT_TRUE(sameRect(rects.rects()[0], {0, 0, last * 20 + 10, last * 3 + 10}));
  EXPECT_EQ(rects.area(), (last * 20 + 10LL) * (last * 3 + 10));
}

}  // namespace
