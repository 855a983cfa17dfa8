// The renderer, off screen: sprites where the camera puts them, draw order, colour, rotation
// and flips, the UI over the world, letterboxing, placeholders and Korean text.
#include <sys/resource.h>

#include <set>

#include "engine/components.h"
#include "tests/unit/platform_fixture.h"

namespace {

using sw::test::DrawFixture;
using sw::test::near;
using sw::test::show;

// The object is left open on purpose: the caller adds "}" to end it, or a children list and then
// "}". The extra text lands inside the Camera component after size, so it must start with a comma.
std::string cameraAt(float x, float y, float size, const std::string& extra = "") {
  return "{ \"name\": \"Camera\", \"position\": [" + std::to_string(x) + ", " + std::to_string(y) +
         ", -10], \"components\": [ { \"type\": \"Camera\", \"size\": " + std::to_string(size) + extra +
         " } ]";
}

// Unlike cameraAt, this returns a closed object. The extra text goes inside the SpriteRenderer
// component and must start with a comma; fields of the object itself, such as rotation or a depth,
// need hand-written JSON.
std::string sprite(const std::string& name, const std::string& file, float x, float y,
                   const std::string& extra = "") {
  return "{ \"name\": \"" + name + "\", \"position\": [" + std::to_string(x) + ", " + std::to_string(y) +
         "], \"components\": [ { \"type\": \"SpriteRenderer\", \"sprite\": \"" + file +
         "\", \"size\": [1, 1]" + extra + " } ] }";
}

std::string scene(const std::vector<std::string>& objects) {
  std::string text = "{ \"objects\": [";
  for (size_t i = 0; i < objects.size(); ++i) text += (i ? ", " : "") + objects[i];
  return text + "] }";
}

TEST(PlatformDraw, SpritesAppearWhereTheCameraPutsThem) {
  // Camera size is half the view's height in world units: 6.4 gives 12.8 units over 1280 pixels,
  // or 100 pixels a unit, with the camera at (360, 640) and screen y growing downwards. A square
  // at (1, 2) is therefore centred on 360 + 100, 640 - 200. Size 3.2 doubles the scale to 200
  // pixels a unit, giving (560, 240). With follow, the camera's own start at (-5, -5) must no
  // longer matter by the first draw.
  struct Case {
    const char* what;
    std::string camera;
    int x, y;        // where the red square's centre must be drawn
    int halfPixels;  // half its side on screen
  } cases[] = {
      {"camera at the origin", cameraAt(0, 0, 6.4f) + "}", 460, 440, 50},
      {"camera moved", cameraAt(2, 1, 6.4f) + "}", 260, 540, 50},
      {"zoomed in", cameraAt(0, 0, 3.2f) + "}", 560, 240, 100},
      {"following the square", cameraAt(-5, -5, 6.4f, ", \"follow\": \"@Red\"") + "}", 360, 640, 50},
  };
  for (const Case& c : cases) {
    DrawFixture f;
    ASSERT_TRUE(f.load(scene({c.camera, sprite("Red", "red.svg", 1, 2)})));
    auto shot = f.draw();
    ASSERT_TRUE(shot);
    auto inside = sw::pixelAt(*shot, c.x, c.y);
    EXPECT_TRUE(near(inside, 255, 0, 0)) << c.what << ": " << show(inside);
    // Four probes on each side of the edges pin down the size as well as the place: for a half
    // side of 50, the pixels 56 from the centre must not be red and those 44 from it must be.
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      int px = c.x + dx * (c.halfPixels + 6), py = c.y + dy * (c.halfPixels + 6);
      auto outside = sw::pixelAt(*shot, px, py);
      EXPECT_FALSE(near(outside, 255, 0, 0)) << c.what << " at " << px << "," << py;
      int ix = c.x + dx * (c.halfPixels - 6), iy = c.y + dy * (c.halfPixels - 6);
      EXPECT_TRUE(near(sw::pixelAt(*shot, ix, iy), 255, 0, 0)) << c.what << " at " << ix << "," << iy;
    }
  }
}

TEST(PlatformDraw, ChildrenOfTheCameraMoveWithIt) {
  DrawFixture f;
  ASSERT_TRUE(f.load(
      scene({cameraAt(7, -3, 6.4f) + ", \"children\": [" + sprite("Hud", "green.svg", 0, -3) + "] }"})));
  auto shot = f.draw();
  ASSERT_TRUE(shot);
  // The child sits 3 units below the camera, so it lands at y 640 + 300 wherever the camera
  // stands; if its position were taken as a world one, the camera at (7, -3) would show it
  // elsewhere.
  EXPECT_TRUE(near(sw::pixelAt(*shot, 360, 940), 0, 255, 0)) << show(sw::pixelAt(*shot, 360, 940));
}

TEST(PlatformDraw, HigherOrderAndNearerDepthDrawOnTop) {
  // Both sprites lie on the same spot, so the colour of the centre pixel tells which was drawn
  // last. In the last case A has the lower order, -5 against 5, but its z of -1 is nearer to the
  // camera at z -10, and depth is weighed before order.
  struct Case {
    const char* what;
    std::string first, second;
    int r, g, b;
  } cases[] = {
      {"higher order wins over scene order", sprite("A", "red.svg", 0, 0, ", \"order\": 2"),
       sprite("B", "green.svg", 0, 0, ", \"order\": 1"), 255, 0, 0},
      {"equal order: the later one", sprite("A", "red.svg", 0, 0), sprite("B", "green.svg", 0, 0), 0, 255, 0},
      {"nearer to the camera wins over order",
       "{ \"name\": \"A\", \"position\": [0, 0, -1], \"components\": [ { \"type\": \"SpriteRenderer\", "
       "\"sprite\": "
       "\"red.svg\", \"order\": -5 } ] }",
       sprite("B", "green.svg", 0, 0, ", \"order\": 5"), 255, 0, 0},
  };
  for (const Case& c : cases) {
    DrawFixture f;
    ASSERT_TRUE(f.load(scene({cameraAt(0, 0, 6.4f) + "}", c.first, c.second})));
    auto shot = f.draw();
    ASSERT_TRUE(shot);
    auto p = sw::pixelAt(*shot, 360, 640);
    EXPECT_TRUE(near(p, c.r, c.g, c.b)) << c.what << ": " << show(p);
  }
}

TEST(PlatformDraw, ColourAlphaRotationAndFlipChangeTheSprite) {
  DrawFixture f;
  // The tint multiplies the picture's colour, so a white square shows the tint itself: 0.5 of 255
  // is about 128.
  f.dir.write("assets/white.svg", sw::test::squareSvg("#ffffff"));
  ASSERT_TRUE(f.load(scene({
      cameraAt(0, 0, 6.4f) + "}",
      sprite("Tinted", "white.svg", -2, 4, ", \"color\": [0.5, 0.5, 1, 1]"),
      sprite("Faded", "red.svg", 0, 4, ", \"color\": [1, 1, 1, 0.5]"),
      "{ \"name\": \"Bar\", \"position\": [0, 0], \"rotation\": 90, \"components\": [ { \"type\": "
      "\"SpriteRenderer\", "
      "\"sprite\": \"red.svg\", \"size\": [3, 0.4] } ] }",
      "{ \"name\": \"Turned\", \"position\": [2, 4], \"rotation\": 90, \"components\": [ { \"type\": "
      "\"SpriteRenderer\", \"sprite\": \"halves.svg\" } ] }",
      sprite("Plain", "halves.svg", -2, -4),
      sprite("Flipped", "halves.svg", 2, -4, ", \"flipX\": true"),
  })));
  auto shot = f.draw();
  ASSERT_TRUE(shot);
  auto at = [&](int x, int y) { return sw::pixelAt(*shot, x, y); };
  EXPECT_TRUE(near(at(160, 240), 128, 128, 255)) << "tint " << show(at(160, 240));
  // Half of red gives about 128, and the rest is half of the dark background, which is why green
  // and blue are not quite zero. The tolerance is passed explicitly here.
  EXPECT_TRUE(near(at(360, 240), 134, 8, 11, 12)) << "half alpha over the background " << show(at(360, 240));
  // The bar is 300 by 40 pixels before turning. Upright it reaches 150 above and below the centre
  // but only 20 to each side, so a point 120 above is red and one 120 to the right is not.
  EXPECT_TRUE(near(at(360, 520), 255, 0, 0)) << "the bar turned upright " << show(at(360, 520));
  EXPECT_FALSE(near(at(480, 640), 255, 0, 0)) << "the bar no longer lies flat " << show(at(480, 640));
  // The sprite is centred on (560, 240), so this and the next probe lie 25 pixels below and above
  // its middle. A counter-clockwise quarter turn takes the red left half to the bottom.
  EXPECT_TRUE(near(at(560, 265), 255, 0, 0))
      << "turned a quarter counter-clockwise: red below " << show(at(560, 265));
  EXPECT_TRUE(near(at(560, 215), 0, 0, 255)) << "and blue above " << show(at(560, 215));
  // Both sprites are centred at y 1040, on x 160 and x 560, and are probed 20 pixels to either
  // side of the middle. The plain one guards against halves.svg itself being read the wrong way
  // round.
  EXPECT_TRUE(near(at(140, 1040), 255, 0, 0)) << "plain: red on the left";
  EXPECT_TRUE(near(at(180, 1040), 0, 0, 255)) << "plain: blue on the right";
  EXPECT_TRUE(near(at(540, 1040), 0, 0, 255)) << "flipped: blue on the left " << show(at(540, 1040));
  EXPECT_TRUE(near(at(580, 1040), 255, 0, 0)) << "flipped: red on the right";
}

TEST(PlatformDraw, UiCanvasDrawsOverTheWorldAndButtonsLookPressed) {
  DrawFixture f;
  ASSERT_TRUE(f.load(scene({
      cameraAt(0, 0, 6.4f) + "}",
      "{ \"name\": \"Big\", \"components\": [ { \"type\": \"SpriteRenderer\", \"sprite\": \"red.svg\", "
      "\"size\": [6, 6], "
      "\"order\": 100 } ] }",
      "{ \"name\": \"UI\", \"components\": [ { \"type\": \"Canvas\" } ], \"children\": ["
      " { \"name\": \"Panel\", \"components\": [ { \"type\": \"Rect\", \"pos\": [0, 0], \"size\": [100, 100] "
      "},"
      "   { \"type\": \"Image\", \"color\": [0, 1, 0, 1] } ] },"
      " { \"name\": \"Button\", \"components\": [ { \"type\": \"Rect\", \"pos\": [0, -500], \"size\": [200, "
      "100] },"
      "   { \"type\": \"Image\", \"sprite\": \"green.svg\" }, { \"type\": \"Button\" } ] } ] }",
  })));
  auto shot = f.draw();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(near(sw::pixelAt(*shot, 360, 640), 0, 255, 0)) << "the image covers the sprite";
  // The panel reaches 50 pixels from the centre and the sprite 300, so a point 160 above the
  // centre is past the panel but still on the sprite. The sprite's order of 100 must not lift it
  // over the canvas.
  EXPECT_TRUE(near(sw::pixelAt(*shot, 360, 480), 255, 0, 0)) << "the sprite around it";
  SDL_Color up = sw::pixelAt(*shot, 360, 1140);
  EXPECT_TRUE(near(up, 0, 255, 0)) << show(up);
  // UI positions count upwards from the view's centre, so the button at y -500 is at 640 + 500 on
  // screen.
  f.engine->input().pointerMove({360, 1140});
  f.engine->input().pointerDown();
  // The press is queued as input first and given a frame to take effect before the second draw.
  f.engine->frame(1.0 / 60);
  auto pressed = f.draw();
  ASSERT_TRUE(pressed);
  SDL_Color down = sw::pixelAt(*pressed, 360, 1140);
  EXPECT_LT(down.g, up.g - 40) << "a pressed button is darker: " << show(down);
  // The lower bound keeps the button recognisably green: it must darken, not vanish or turn black.
  EXPECT_GT(down.g, 100) << show(down);
}

TEST(PlatformDraw, OnlyAnOpaqueFullScreenPanelHidesWhatIsUnderIt) {
  // Under a panel that hides the whole view nothing is drawn; a panel that lets anything
  // through (translucent, smaller than the view, a picture with holes) must not hide it.
  struct Case {
    const char* what;
    // The text completes the Rect component opened in the scene below and adds the Image after it,
    // so it must begin inside the Rect and end with the Image closed.
    std::string panel;  // the image of a 720 x 1280 rect, or of a smaller one
    int r, g, b;        // the centre of the view
  } cases[] = {
      {"opaque and full", R"("size": [720, 1280] }, { "type": "Image", "color": [0, 0, 1, 1] })", 0, 0, 255},
      {"translucent", R"("size": [720, 1280] }, { "type": "Image", "color": [0, 0, 1, 0] })", 255, 0, 0},
      {"smaller than the view", R"("size": [700, 1280] }, { "type": "Image", "color": [0, 0, 1, 1] })", 0, 0,
       255},
  };
  for (const Case& c : cases) {
    DrawFixture f;
    // The red sprite is 2000 pixels wide and high, so it fills the view and any gap in the panel
    // shows red. The label comes after the panel among the children and must be drawn in each
    // case, at y 640 - 300.
    ASSERT_TRUE(f.load(scene({
        cameraAt(0, 0, 6.4f) + "}",
        R"({ "name": "Big", "components": [ { "type": "SpriteRenderer", "sprite": "red.svg", "size": [20, 20] } ] })",
        R"({ "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
           { "name": "Panel", "components": [ { "type": "Rect", )" +
            c.panel + R"( ] },
           { "name": "Label", "components": [ { "type": "Rect", "pos": [0, 300], "size": [100, 100] },
             { "type": "Image", "color": [0, 1, 0, 1] } ] } ] })",
    })));
    auto shot = f.draw();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(near(sw::pixelAt(*shot, 360, 640), c.r, c.g, c.b))
        << c.what << ": " << show(sw::pixelAt(*shot, 360, 640));
    EXPECT_TRUE(near(sw::pixelAt(*shot, 360, 340), 0, 255, 0))
        << c.what << ": what lies on the panel is drawn";
    // Converting to std::string compares the text rather than the pointers. A 700 wide panel spans
    // x 10 to 710, so x 5 lies just outside it.
    if (std::string(c.what) == "smaller than the view") {
      EXPECT_TRUE(near(sw::pixelAt(*shot, 5, 640), 255, 0, 0)) << "the world beside the panel";
    }
  }
}

TEST(PlatformDraw, ALargePictureWithClearPartsDrawsWholeWhereverItLands) {
  // A red ring with a clear hole and a half-clear green band across it, larger than the tiles
  // the renderer cuts such pictures into, placed off the pixel grid over a blue wall: no seam
  // between tiles, the hole shows the wall, the band blends with what is under it.
  DrawFixture f;
  f.dir.write("assets/blue.svg", sw::test::squareSvg("#0000ff"));
  // The even-odd rule turns the inner square, 25 to 75, into a hole. The band at 40 to 60 crosses
  // both the red frame and the hole.
  f.dir.write(
      "assets/ring.svg",
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\" width=\"100\" height=\"100\">"
      "<path fill-rule=\"evenodd\" fill=\"#ff0000\" d=\"M0 0H100V100H0Z M25 25V75H75V25Z\"/>"
      "<rect x=\"0\" y=\"40\" width=\"100\" height=\"20\" fill=\"#00ff00\" fill-opacity=\"0.5\"/></svg>");
  // The odd position and size put the ring's edges, and so any joins inside it, at fractions of a
  // pixel, where rounding could leave a gap.
  ASSERT_TRUE(f.load(scene({
      cameraAt(0, 0, 6.4f) + "}",
      R"({ "name": "Wall", "components": [ { "type": "SpriteRenderer", "sprite": "blue.svg", "size": [20, 20], "order": -1 } ] })",
      R"({ "name": "Ring", "position": [0.0137, 0.0091], "components": [ { "type": "SpriteRenderer", "sprite": "ring.svg", "size": [6.03, 6.03] } ] })",
  })));
  auto shot = f.draw();
  ASSERT_TRUE(shot);
  // The ring spans about x 60..663 and y 338..941 on screen.
  for (int x = 62; x <= 660; ++x)
    ASSERT_TRUE(near(sw::pixelAt(*shot, x, 400), 255, 0, 0)) << "top of the ring at x " << x;
  for (int y = 340; y <= 938; ++y) {
    // The band covers 40 to 60 percent of about 603 pixels from y 338, which is roughly y 579 to
    // 699; the skipped range leaves some room for its soft edges.
    if (y > 570 && y < 710) continue;  // the band
    ASSERT_TRUE(near(sw::pixelAt(*shot, 100, y), 255, 0, 0)) << "left side at y " << y;
  }
  // This point is in the hole above the band, so the wall must show unchanged. The next one is
  // where the band crosses the hole: half green over blue gives about (0, 128, 127).
  EXPECT_TRUE(near(sw::pixelAt(*shot, 361, 520), 0, 0, 255)) << show(sw::pixelAt(*shot, 361, 520));
  EXPECT_TRUE(near(sw::pixelAt(*shot, 361, 640), 0, 128, 127)) << show(sw::pixelAt(*shot, 361, 640));
}

TEST(PlatformDraw, AWindowThatIsNot9By16IsLetterboxed) {
  DrawFixture f;
  // The white image fills the 720 by 1280 view exactly, so a white pixel in a bar would mean that
  // the view spills over and a dark one inside would mean that it falls short.
  ASSERT_TRUE(f.load(scene({
      cameraAt(0, 0, 6.4f) + "}",
      "{ \"name\": \"UI\", \"components\": [ { \"type\": \"Canvas\" } ], \"children\": ["
      " { \"name\": \"All\", \"components\": [ { \"type\": \"Rect\", \"size\": [720, 1280] },"
      "   { \"type\": \"Image\", \"color\": [1, 1, 1, 1] } ] } ] }",
      sprite("Red", "red.svg", 0, 0),
  })));
  struct Case {
    sw::layout::Size output;
    int barX, barY, viewX, viewY;
  } cases[] = {
      {{1000, 1000}, 100, 500, 240, 300},  // landscape: bars left and right (view 562 wide from x 219)
      {{720, 1600}, 360, 100, 360, 300},   // tall: bars above and below (view from y 160)
  };
  for (const Case& c : cases) {
    // One fixture draws at both sizes, so nothing fitted to the first output may carry over to the
    // second. In a 1000 by 1000 output the view is scaled by 1000 / 1280, which gives the width of
    // 562.
    auto shot = f.draw(c.output);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, c.output.width);
    EXPECT_TRUE(near(sw::pixelAt(*shot, c.barX, c.barY), 0, 0, 0, 2))
        << show(sw::pixelAt(*shot, c.barX, c.barY));
    EXPECT_TRUE(near(sw::pixelAt(*shot, c.viewX, c.viewY), 255, 255, 255, 2))
        << show(sw::pixelAt(*shot, c.viewX, c.viewY));
    // The UI covers the world here, but the middle of the output is the middle of the view.
    EXPECT_TRUE(near(sw::pixelAt(*shot, c.output.width / 2, c.output.height / 2), 255, 255, 255, 2));
  }
}

// Pixels of a text drawn white on the dark background, as a set of bright points.
std::set<std::pair<int, int>> brightPoints(const SDL_Surface& s, int x0, int y0, int x1, int y1) {
  // The upper bounds are excluded, so 720 and 1280 scan the whole view without leaving the
  // surface. Red alone is tested, which is enough for white on a dark background.
  std::set<std::pair<int, int>> points;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (sw::pixelAt(s, x, y).r > 128) points.insert({x, y});
  return points;
}

// A text in a rect WIDTH wide (a JSON number) and 1000 high at the view's centre.
std::string textScene(const std::string& text, int size, const std::string& width) {
  // The text is pasted into the JSON as it is, so it must not hold quotes, backslashes or line
  // breaks.
  return scene(
      {"{ \"name\": \"UI\", \"components\": [ { \"type\": \"Canvas\" } ], \"children\": ["
       " { \"name\": \"T\", \"components\": [ { \"type\": \"Rect\", \"size\": [" +
       width + ", 1000] }, { \"type\": \"Text\", \"size\": " + std::to_string(size) + ", \"text\": \"" +
       text + "\" } ] } ] }"});
}
// Plain widths go through here; the string form exists for numbers that an int cannot hold, such
// as 3e38.
std::string textScene(const std::string& text, int size, int width) {
  return textScene(text, size, std::to_string(width));
}

TEST(PlatformDraw, KoreanTextIsDrawnWithRealGlyphs) {
  std::set<std::pair<int, int>> ga, na;
  for (auto [text, points] : {std::pair{"가", &ga}, {"나", &na}}) {
    DrawFixture f;
    ASSERT_TRUE(f.load(textScene(text, 200, 600)));
    auto shot = f.draw();
    ASSERT_TRUE(shot);
    *points = brightPoints(*shot, 160, 440, 560, 840);
  }
  // A missing glyph draws the same empty box for every syllable; real glyphs differ.
  EXPECT_GT(ga.size(), 2000u);
  EXPECT_GT(na.size(), 2000u);
  // The symmetric difference holds points bright in just one of the two syllables. It needs sorted
  // input, which std::set provides. Identical boxes would leave it empty.
  std::set<std::pair<int, int>> onlyOne;
  std::set_symmetric_difference(ga.begin(), ga.end(), na.begin(), na.end(),
                                std::inserter(onlyOne, onlyOne.end()));
  EXPECT_GT(onlyOne.size(), ga.size() / 4);
}

TEST(PlatformDraw, LongTextWrapsInsideItsRect) {
  DrawFixture f;
  ASSERT_TRUE(f.load(textScene("버스에서 잠이 들었다. 눈을 떠 보니 낯선 아파트의 계단이었다.", 40, 300)));
  auto shot = f.draw();
  ASSERT_TRUE(shot);
  // The whole view is scanned, not just the rect, so that text running out of it is found.
  auto points = brightPoints(*shot, 0, 0, 720, 1280);
  ASSERT_FALSE(points.empty());
  // The limits start inverted, so the first point replaces all four.
  int minX = 720, maxX = 0, minY = 1280, maxY = 0;
  for (auto [x, y] : points) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  EXPECT_GE(minX, 210);  // within the 300 pixels of the rect around x 360
  EXPECT_LE(maxX, 510);
  // A single line of size 40 could not spread over more than 120 pixels in height.
  EXPECT_GT(maxY - minY, 3 * 40) << "several lines";
}

TEST(PlatformDraw, MissingOrBrokenSpritesShowAPlaceholderAndWarnOnce) {
  DrawFixture f;
  ASSERT_TRUE(f.load(scene({cameraAt(0, 0, 6.4f) + "}", sprite("Gone", "gone.svg", -2, 0),
                            sprite("Broken", "broken.svg", 2, 0)})));
  // The second draw must still show the placeholder without warning again; that is what the counts
  // of 1 after the loop check.
  for (int i = 0; i < 2; ++i) {
    auto shot = f.draw();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(near(sw::pixelAt(*shot, 160, 610), 255, 0, 255)) << show(sw::pixelAt(*shot, 160, 610));
    EXPECT_TRUE(near(sw::pixelAt(*shot, 560, 610), 255, 0, 255)) << show(sw::pixelAt(*shot, 560, 610));
  }
  EXPECT_EQ(f.countLog("gone.svg"), 1);
  EXPECT_EQ(f.countLog("broken.svg"), 1);
}

TEST(PlatformDraw, TextMeshesDrawInTheWorld) {
  DrawFixture f;
  ASSERT_TRUE(f.load(
      scene({cameraAt(0, 0, 6.4f) + "}",
             "{ \"name\": \"Sign\", \"position\": [-2, 3], \"components\": [ { \"type\": \"TextMesh\", "
             "\"text\": \"1204호\", \"size\": 60 } ] }"})));
  auto shot = f.draw();
  ASSERT_TRUE(shot);
  EXPECT_GT(brightPoints(*shot, 60, 280, 260, 400).size(), 300u);  // around (160, 340)
  // The text starts from the upper left part of the view, so the lower right must stay dark.
  EXPECT_TRUE(brightPoints(*shot, 400, 600, 720, 1280).empty());
}

// Linux reports ru_maxrss in kilobytes. It is the highest use so far and does not fall when memory
// is freed, so a difference shows only growth beyond earlier peaks.
long peakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Texts at the edge of what a scene may hold: each draws what can be seen of it, and none
// makes a picture larger than a raster side (uncut, the first would take gigabytes).
TEST(PlatformDraw, HostileTextsDrawInBoundedMemory) {
  // One byte is left free so that the E added in the input field brings its text exactly to the
  // cap.
  const std::string longest(sw::TextBase::kMaxTextBytes - 1, 'W');
  const std::string field = R"({ "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "F", "components": [ { "type": "Rect", "size": [600, 120] },
        { "type": "InputField", "size": 60, "text": ")" +
                            longest + "E\" } ] } ] }";
  struct Case {
    const char* what;
    std::string scene;
    int x0, y0, x1, y1;  // where its glyphs must show
  } cases[] = {
      {"one line of huge glyphs", textScene(longest, 500, 700), 0, 300, 720, 980},
      {"a rect wider than an int", textScene(longest, 40, "3e38"), 0, 500, 720, 780},
      {"an input field full to the cap: its end shows", scene({field}), 400, 600, 660, 680},
  };
  for (const Case& c : cases) {
    DrawFixture f;
    ASSERT_TRUE(f.load(c.scene)) << c.what;
    // Taken after loading, so the limit of 300 MB below covers the draw and not the parsing of the
    // scene.
    const long before = peakMemoryKb();
    auto shot = f.draw();
    ASSERT_TRUE(shot) << c.what;
    EXPECT_LT(peakMemoryKb() - before, 300 * 1024) << c.what;
    // Staying within the limit by drawing nothing would not do: some glyphs must be visible in the
    // expected area.
    EXPECT_FALSE(brightPoints(*shot, c.x0, c.y0, c.x1, c.y1).empty()) << c.what;
  }
}

TEST(PlatformDraw, TheNoticeShowsOverTheSceneUntilItsTimeIsUp) {
  DrawFixture f;
  ASSERT_TRUE(f.load(scene({cameraAt(0, 0, 6.4f) + "}"})));
  f.engine->showNotice("진행 상황을 저장하지 못했습니다.", 1);
  auto shot = f.draw();
  ASSERT_TRUE(shot);
  // The scene has no bright objects, so the points counted come from the notice. The checks above
  // y 190 and below y 340 confine it to its strip near the top.
  EXPECT_GT(brightPoints(*shot, 60, 205, 660, 300).size(), 200u);
  EXPECT_TRUE(brightPoints(*shot, 0, 0, 720, 190).empty());
  EXPECT_TRUE(brightPoints(*shot, 0, 340, 720, 1280).empty());
  // Sixty frames make up the notice's one second; the extra one keeps rounding in the sum from
  // leaving it on screen.
  for (int i = 0; i < 61; ++i) f.engine->frame(1.0 / 60);
  shot = f.draw();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(brightPoints(*shot, 0, 0, 720, 1280).empty());
}

}  // namespace
