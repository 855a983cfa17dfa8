// Geometry, text and key handling of the desktop front end that need no display.
#include <gtest/gtest.h>

#include "platform/layout.h"
#include "platform/text_layout.h"
#include "platform/window.h"

namespace {

using sw::layout::Size;

TEST(PlatformLayout, FitKeepsThePortraitViewCentredWithBars) {
  struct Case {
    Size output;
    float x, y, width, height, scale;
  } cases[] = {
      {{720, 1280}, 0, 0, 720, 1280, 1},                        // exact
      {{1440, 2560}, 0, 0, 1440, 2560, 2},                      // HiDPI: twice the pixels
      {{1000, 1000}, 218.75f, 0, 562.5f, 1000, 1000.f / 1280},  // landscape: bars left and right
      {{720, 2000}, 0, 360, 720, 1280, 1},                      // tall phone: bars above and below
      {{0, 600}, 0, 0, 0, 0, 1},                                // minimised window: nothing to draw
  };
  for (const Case& c : cases) {
    auto v = sw::layout::fit(c.output);
    EXPECT_FLOAT_EQ(v.x, c.x) << c.output.width << "x" << c.output.height;
    EXPECT_FLOAT_EQ(v.y, c.y) << c.output.width << "x" << c.output.height;
    EXPECT_FLOAT_EQ(v.width, c.width) << c.output.width << "x" << c.output.height;
    EXPECT_FLOAT_EQ(v.height, c.height) << c.output.width << "x" << c.output.height;
    EXPECT_FLOAT_EQ(v.scale, c.scale) << c.output.width << "x" << c.output.height;
  }
}

TEST(PlatformLayout, DefaultWindowFitsTheDesktopInPortrait) {
  struct Case {
    Size desktop, window;
  } cases[] = {
      {{1920, 1080}, {546, 972}},   // a landscape desktop: 90% of its height
      {{1080, 1920}, {972, 1728}},  // a portrait monitor
      {{400, 1000}, {400, 711}},    // narrow: limited by the width
      {{0, 0}, {720, 1280}},        // unknown desktop
  };
  for (const Case& c : cases)
    EXPECT_EQ(sw::layout::defaultWindowSize(c.desktop), c.window) << c.desktop.width;
}

// Every code point is 10 pixels wide, so widths can be read off the text.
int tenPerCodePoint(const std::string& s) { return 10 * static_cast<int>(sw::text::codePoints(s).size()); }

TEST(PlatformText, WrapBreaksAtSpacesNewlinesAndInsideOverlongWords) {
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"버스에서 잠이 들었다", 100, {"버스에서 잠이", "들었다"}},
      {"버스에서 잠이 들었다", 200, {"버스에서 잠이 들었다"}},
      {"첫 줄\n둘째 줄", 200, {"첫 줄", "둘째 줄"}},
      {"a\n\nb", 200, {"a", "", "b"}},
      {"가나다라마바사아", 30, {"가나다", "라마바", "사아"}},  // one word wider than the line
      {"ab  cd", 200, {"ab cd"}},                              // runs of spaces collapse
      {"abcdef ghij", 0, {"abcdef ghij"}},                     // no width: newlines only
      {"", 100, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(sw::text::wrap(c.text, c.width, tenPerCodePoint), c.lines) << c.text;
}

TEST(PlatformText, TheFittingHeadOrTailKeepsWholeCodePoints) {
  struct Case {
    std::string text;
    int width;
    std::string head, tail;
  } cases[] = {
      {"서연이는 잠들었다", 40, "서연이는", "잠들었다"},
      {"서연이는 잠들었다", 1000, "서연이는 잠들었다", "서연이는 잠들었다"},  // it fits whole
      {"abc", 5, "", ""},                                                     // not one fits
      {"a\xFF"
       "bc",
       20, "a\xFF", "bc"},  // a stray byte counts as one, and is never split
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sw::text::fittingHead(c.text, c.width, tenPerCodePoint), c.head) << c.text;
    EXPECT_EQ(sw::text::fittingTail(c.text, c.width, tenPerCodePoint), c.tail) << c.text;
  }
}

TEST(PlatformText, InputTextStaysValidUtf8AndEditsByCodePoint) {
  EXPECT_EQ(sw::text::sanitize("서연"), "서연");
  EXPECT_EQ(sw::text::sanitize("a\xFF"
                               "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(sw::text::sanitize("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // a surrogate
  EXPECT_EQ(sw::text::sanitize("\xEC\x84"), "\xEF\xBF\xBD\xEF\xBF\xBD");                  // cut short
  EXPECT_EQ(sw::text::dropLastCodePoint("서연"), "서");
  EXPECT_EQ(sw::text::dropLastCodePoint("서"), "");
  EXPECT_EQ(sw::text::dropLastCodePoint(""), "");
  EXPECT_EQ(sw::text::dropLastCodePoint("ab\x84"), "ab");  // a stray byte goes alone
}

TEST(PlatformInput, DesktopKeysMapToTheGamesKeyNames) {
  struct Case {
    SDL_Keycode key;
    const char* name;
  } cases[] = {{SDLK_ESCAPE, "back"}, {SDLK_LEFT, "left"},   {SDLK_a, "left"},  {SDLK_RIGHT, "right"},
               {SDLK_d, "right"},     {SDLK_UP, "up"},       {SDLK_w, "up"},    {SDLK_DOWN, "down"},
               {SDLK_s, "down"},      {SDLK_SPACE, "space"}, {SDLK_TAB, "tab"}, {SDLK_RETURN, "enter"}};
  for (const Case& c : cases)
    EXPECT_EQ(sw::engineKeyName(c.key), std::optional<std::string>(c.name)) << c.name;
  EXPECT_EQ(sw::engineKeyName(SDLK_F11), std::nullopt);  // the window's own key
  EXPECT_EQ(sw::engineKeyName(SDLK_q), std::nullopt);
}

TEST(PlatformInput, FrameTimeIsClampedAfterAStall) {
  EXPECT_DOUBLE_EQ(sw::clampFrameSeconds(1.0 / 60), 1.0 / 60);
  EXPECT_DOUBLE_EQ(sw::clampFrameSeconds(2.5), sw::kMaxFrameSeconds);
  EXPECT_DOUBLE_EQ(sw::clampFrameSeconds(-0.01), 0);
}

}  // namespace
