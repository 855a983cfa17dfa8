// Our own blending for the software renderer: the rows blend as SDL's blend mode does, and a
// frame drawn directly on the target surface is the frame SDL's renderer draws, pixel for pixel
// within rounding, wherever the pictures land and however the view is scaled.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/components.h"
#include "engine/object.h"
#include "engine/preferences.h"
#include "platform/blend.h"
#include "platform/layout.h"
#include "platform/renderer.h"
#include "tests/unit/platform_fixture.h"

namespace {

using sw::pixels::Tint;

std::uint32_t argb(unsigned a, unsigned r, unsigned g, unsigned b) { return a << 24 | r << 16 | g << 8 | b; }
unsigned channelOf(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// SOURCE (straight alpha) tinted over DEST, by the blend rule in real numbers.
std::uint32_t reference(std::uint32_t source, std::uint32_t dest, Tint tint) {
  const double a = channelOf(source, 24) / 255.0 * tint.a / 255.0;
  const int shifts[3] = {16, 8, 0};
  const unsigned tints[3] = {tint.r, tint.g, tint.b};
  std::uint32_t out =
      static_cast<std::uint32_t>(std::lround((a + channelOf(dest, 24) / 255.0 * (1 - a)) * 255)) << 24;
  for (int c = 0; c < 3; ++c) {
    const double s = channelOf(source, shifts[c]) * tints[c] / 255.0;
    out |= static_cast<std::uint32_t>(std::lround(s * a + channelOf(dest, shifts[c]) * (1 - a))) << shifts[c];
  }
  return out;
}

void expectClose(std::uint32_t got, std::uint32_t want, int tolerance, const std::string& where) {
  for (int shift : {24, 16, 8, 0})
    ASSERT_LE(std::abs(int(channelOf(got, shift)) - int(channelOf(want, shift))), tolerance)
        << where << ": got " << std::hex << got << ", want " << want;
}

TEST(PlatformBlend, RowsBlendAsTheRuleSays) {
  struct Case {
    std::uint32_t source, dest;
    Tint tint;
  } cases[] = {
      {argb(0, 255, 0, 0), argb(255, 10, 20, 30), {}},                       // clear: nothing changes
      {argb(255, 200, 100, 50), argb(255, 10, 20, 30), {}},                  // solid: the source
      {argb(128, 255, 255, 255), argb(255, 0, 0, 0), {}},                    // half white on black
      {argb(15, 0, 0, 0), argb(255, 240, 200, 160), {}},                     // a faint shadow
      {argb(200, 90, 180, 30), argb(0, 0, 0, 0), {}},                        // onto a clear target
      {argb(255, 255, 255, 255), argb(255, 0, 0, 0), {255, 128, 0, 255}},    // colour tint
      {argb(255, 200, 100, 50), argb(255, 0, 0, 255), {255, 255, 255, 64}},  // faded
      {argb(90, 30, 60, 250), argb(128, 77, 1, 254), {10, 200, 90, 170}},    // all of it
  };
  // Rows shorter than a batch of eight, a batch and a tail, whole batches; each starting a pixel
  // in, with a pixel after it that must not change.
  for (int length : {5, 13, 16})
    for (const Case& c : cases) {
      std::vector<std::uint32_t> source(length + 2, c.source), dest(length + 2, c.dest);
      sw::pixels::premultiply(source.data(), length + 2);
      sw::pixels::blendRow(dest.data() + 1, source.data() + 1, length, c.tint);
      EXPECT_EQ(dest[0], c.dest) << "before the row";
      EXPECT_EQ(dest[length + 1], c.dest) << "after the row";
      for (int i = 1; i <= length; ++i)
        expectClose(dest[i], reference(c.source, c.dest, c.tint), 2,
                    "pixel " + std::to_string(i) + " of " + std::to_string(length));
    }
  for (int length : {5, 11})
    for (const Case& c : cases) {
      std::vector<std::uint32_t> dest(length, c.dest);
      const Tint colour{static_cast<std::uint8_t>(channelOf(c.source, 16)),
                        static_cast<std::uint8_t>(channelOf(c.source, 8)),
                        static_cast<std::uint8_t>(channelOf(c.source, 0)),
                        static_cast<std::uint8_t>(channelOf(c.source, 24))};
      sw::pixels::fillRow(dest.data(), length, colour);
      for (int i = 0; i < length; ++i)
        expectClose(dest[i], reference(c.source, c.dest, {}), 2, "filled pixel " + std::to_string(i));
    }
}

// Translucent pictures of each kind the renderer keeps: small ones, a flat banded one kept as
// runs, a large partly clear one cut into tiles, faded and tinted copies, a translucent UI fill
// and text; all placed off the pixel grid.
std::string translucentScene() {
  auto sprite = [](const std::string& name, const std::string& file, float x, float y, float w, float h,
                   const std::string& extra) {
    return "{ \"name\": \"" + name + "\", \"position\": [" + std::to_string(x) + ", " + std::to_string(y) +
           "], \"components\": [ { \"type\": \"SpriteRenderer\", \"sprite\": \"" + file + "\", \"size\": [" +
           std::to_string(w) + ", " + std::to_string(h) + "]" + extra + " } ] }";
  };
  std::string text = "{ \"objects\": [";
  text +=
      "{ \"name\": \"Camera\", \"position\": [0, 0, -10], \"components\": [ { \"type\": \"Camera\", "
      "\"size\": 6.4 } ] }, ";
  text += sprite("Wall", "wall.svg", 0.013f, 0.021f, 7.3f, 12.9f, ", \"order\": -5") + ", ";
  text += sprite("Bands", "bands.svg", 0.0071f, 0.0033f, 7.2f, 12.8f, ", \"order\": 4") + ", ";
  text += sprite("Ring", "ring.svg", -0.71f, 1.337f, 5.03f, 5.03f, ", \"order\": 1") + ", ";
  text += sprite("Glow", "glow.svg", 1.23f, -2.41f, 1.7f, 1.7f, ", \"order\": 2") + ", ";
  text += sprite("Faded", "glow.svg", -2.5f, -3.3f, 1.3f, 1.3f,
                 ", \"order\": 3, \"color\": [1, 0.6, 0.3, 0.45]") +
          ", ";
  text += sprite("Edge", "glow.svg", 3.4f, 4.1f, 1.5f, 1.5f, ", \"order\": 3");
  text += R"(, { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Box", "components": [ { "type": "Rect", "pos": [3.3, 470.6], "size": [640.2, 219.7] },
      { "type": "Image", "color": [0.02, 0.03, 0.05, 0.7] } ], "children": [
      { "name": "Text", "components": [ { "type": "Rect", "size": [580, 200] },
        { "type": "Text", "size": 34, "text": "눈을 떠 보니 낯선 계단이었다." } ] } ] } ] } ] })";
  return text;
}

void writeAssets(const sw::test::TempDir& dir) {
  dir.write("assets/wall.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\" width=\"100\" height=\"100\">"
            "<rect width=\"100\" height=\"100\" fill=\"#3a4452\"/><rect x=\"0\" y=\"50\" width=\"100\" "
            "height=\"50\" "
            "fill=\"#806040\"/></svg>");
  std::string bands =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 720 1280\" width=\"720\" height=\"1280\">";
  for (int k = 0; k < 5; ++k)
    bands += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(90 - 15 * k) +
             "\" height=\"1280\" fill=\"#000\" fill-opacity=\"0.1\"/><rect x=\"0\" y=\"0\" width=\"720\" "
             "height=\"" +
             std::to_string(150 - 25 * k) + "\" fill=\"#102030\" fill-opacity=\"0.1\"/>";
  dir.write("assets/bands.svg", bands + "</svg>");
  dir.write("assets/ring.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\" width=\"100\" height=\"100\">"
            "<path fill-rule=\"evenodd\" fill=\"#ff3000\" d=\"M0 0H100V100H0Z M25 25V75H75V25Z\"/>"
            "<circle cx=\"50\" cy=\"50\" r=\"20\" fill=\"#00ff80\" fill-opacity=\"0.4\"/></svg>");
  dir.write("assets/glow.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\" width=\"100\" height=\"100\">"
            "<radialGradient id=\"g\"><stop offset=\"0\" stop-color=\"#ffd070\" stop-opacity=\"0.9\"/>"
            "<stop offset=\"1\" stop-color=\"#ffd070\" stop-opacity=\"0\"/></radialGradient>"
            "<circle cx=\"50\" cy=\"50\" r=\"50\" fill=\"url(#g)\"/></svg>");
}

sw::sdl::Surface drawWith(sw::Engine& engine, sw::layout::Size output, bool direct) {
  std::string error;
  sw::FontSet* fonts = sw::sharedFonts(error);
  if (!fonts) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  sw::sdl::Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, output.width, output.height, 32, SDL_PIXELFORMAT_ARGB8888));
  sw::sdl::Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
  SDL_RenderSetLogicalSize(renderer.get(), sw::layout::kViewWidth, sw::layout::kViewHeight);
  {
    sw::FrameRenderer frame(renderer.get(), *fonts);
    SDL_Surface* target = surface.get();
    if (direct) frame.drawDirectlyInto([target] { return target; });
    frame.setOutputScale(sw::layout::fit(output).scale);
    frame.draw(engine);
    SDL_RenderPresent(renderer.get());
  }
  return surface;
}

TEST(PlatformBlend, DrawingDirectlyGivesTheRenderersOwnFrame) {
  sw::test::DrawFixture f;
  writeAssets(f.dir);
  ASSERT_TRUE(f.load(translucentScene()));
  for (sw::layout::Size output : {sw::layout::Size{720, 1280},
                                  {1080, 1920},
                                  {1000, 1000},
                                  {500, 900},
                                  {601, 1000},
                                  {1920, 1080},
                                  {1366, 768}}) {
    auto byRenderer = drawWith(*f.engine, output, false);
    auto direct = drawWith(*f.engine, output, true);
    ASSERT_TRUE(byRenderer && direct);
    // At the view's own size every picture lands on the same pixels; scaled, a pixel may land
    // one pixel over, where the renderer and we round a place differently.
    const int reach = output.width == sw::layout::kViewWidth ? 0 : 1;
    int worst = 0, worstX = 0, worstY = 0;
    for (int y = 0; y < output.height; ++y)
      for (int x = 0; x < output.width; ++x) {
        const SDL_Color b = sw::pixelAt(*direct, x, y);
        int best = 256;
        for (int dy = -reach; dy <= reach; ++dy)
          for (int dx = -reach; dx <= reach; ++dx) {
            const int nx = std::clamp(x + dx, 0, output.width - 1),
                      ny = std::clamp(y + dy, 0, output.height - 1);
            const SDL_Color a = sw::pixelAt(*byRenderer, nx, ny);
            best = std::min(best, std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}));
          }
        if (best > worst) worst = best, worstX = x, worstY = y;
      }
    // SDL rounds its blend a little differently; a picture a pixel off would differ by far more.
    EXPECT_LE(worst, 4) << output.width << "x" << output.height << ": at " << worstX << ", " << worstY << " "
                        << sw::test::show(sw::pixelAt(*byRenderer, worstX, worstY)) << " against "
                        << sw::test::show(sw::pixelAt(*direct, worstX, worstY));
  }
}

// The first row and column where two surfaces of one size differ, as text; empty when alike.
std::string firstDifference(SDL_Surface& a, SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return "sizes differ";
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = static_cast<const std::uint32_t*>(a.pixels) + y * (a.pitch / 4);
    const auto* rowB = static_cast<const std::uint32_t*>(b.pixels) + y * (b.pitch / 4);
    for (int x = 0; x < a.w; ++x)
      if (rowA[x] != rowB[x])
        return "at " + std::to_string(x) + ", " + std::to_string(y) + ": " +
               sw::test::show(sw::pixelAt(a, x, y)) + " against " + sw::test::show(sw::pixelAt(b, x, y));
  }
  return "";
}

// A frame renderer drawing directly on a surface of its own, which it can be given anew.
struct DirectRig {
  DirectRig(sw::FontSet& fonts, bool keep, sw::layout::Size output) : surface(noise(output)) {
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    SDL_RenderSetLogicalSize(renderer.get(), sw::layout::kViewWidth, sw::layout::kViewHeight);
    frame = std::make_unique<sw::FrameRenderer>(renderer.get(), fonts);
    frame->drawDirectlyInto([this] { return surface.get(); });
    frame->keepFrames(keep);
    frame->setOutputScale(sw::layout::fit(output).scale);
  }
  ~DirectRig() { frame.reset(); }  // its textures before the renderer
  // A surface of OUTPUT full of noise, as a window's new surface may hold anything.
  static sw::sdl::Surface noise(sw::layout::Size output) {
    sw::sdl::Surface made(
        SDL_CreateRGBSurfaceWithFormat(0, output.width, output.height, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<std::uint32_t*>(made->pixels);
    for (int i = 0; i < output.width * output.height; ++i) pixels[i] = 0x9E3779B9u * (i + 1);
    return made;
  }
  // The target made again at the same size (the renderer keeps drawing on the first: only at the end).
  void newTarget() {
    retired.push_back(std::move(surface));
    surface = noise({retired.back()->w, retired.back()->h});
  }
  void draw(sw::Engine& engine) {
    frame->draw(engine);
    SDL_RenderPresent(renderer.get());
  }
  sw::sdl::Surface surface;
  std::vector<sw::sdl::Surface> retired;
  sw::sdl::Renderer renderer;
  std::unique_ptr<sw::FrameRenderer> frame;
};

// A kept frame draws again only what changed since the last one, and always ends up the very
// frame drawn whole: after pictures move, fade, vanish and come back, texts change, a picture
// only the renderer can draw comes and goes, and the target is made again; at the view's own
// size and letterboxed.
TEST(PlatformBlend, KeptFramesDrawOnlyWhatChangedAndMatchWholeFrames) {
  sw::test::DrawFixture f;
  writeAssets(f.dir);
  ASSERT_TRUE(f.load(translucentScene()));
  std::string error;
  sw::FontSet* fonts = sw::sharedFonts(error);
  ASSERT_TRUE(fonts) << error;
  sw::Engine& engine = *f.engine;
  auto object = [&engine](const char* name) -> sw::GameObject& {
    sw::GameObject* found = engine.scene()->findByName(name);
    if (!found) throw std::runtime_error(std::string("no object ") + name);
    return *found;
  };
  // Deactivating an object hides it from findByName: remember the one taken away.
  sw::GameObject& edge = object("Edge");
  constexpr long long kView = 720LL * 1280;
  struct Step {
    const char* what;
    std::function<void()> change;
    long long leastRedrawn, mostRedrawn;
    bool newTarget = false;
  };
  const Step steps[] = {
      {"the first frame", [] {}, kView, kView},
      {"nothing changed", [] {}, 0, 0},
      {"a glow moved",
       [&] {
         object("Glow").setPosition({1.31f, -2.2f, 0});
       },
       1, kView / 10},
      {"a glow faded", [&] { object("Faded").component<sw::SpriteRenderer>().color.a = 0.2f; }, 1,
       kView / 10},
      {"a glow gone", [&] { edge.SetActive(false); }, 1, kView / 10},
      {"the glow back", [&] { edge.SetActive(true); }, 1, kView / 10},
      {"a text changed", [&] { object("Text").component<sw::Text>().setText("계단은 끝이 없었다."); }, 1,
       kView / 4},
      {"a broken picture shown",
       [&] { object("Ring").component<sw::SpriteRenderer>().setSpritePath("broken.svg"); }, 0, kView},
      {"the broken picture gone",
       [&] { object("Ring").component<sw::SpriteRenderer>().setSpritePath("ring.svg"); }, kView, kView},
      {"the target made again", [] {}, kView, kView, true},
  };
  for (sw::layout::Size output : {sw::layout::Size{720, 1280}, {1000, 1000}}) {
    DirectRig kept(*fonts, true, output), whole(*fonts, false, output);
    for (const Step& step : steps) {
      step.change();
      if (step.newTarget) kept.newTarget();
      engine.frame(1.0 / 60);
      kept.draw(engine);
      whole.draw(engine);
      const std::string where =
          std::to_string(output.width) + "x" + std::to_string(output.height) + ", " + step.what;
      ASSERT_EQ(firstDifference(*kept.surface, *whole.surface), "") << where;
      if (output.width != 720) continue;  // the figures are for the view's own size
      EXPECT_GE(kept.frame->redrawnPixels(), step.leastRedrawn) << where;
      EXPECT_LE(kept.frame->redrawnPixels(), step.mostRedrawn) << where;
    }
  }
}

// The same in a shipped stage as she walks to and fro: the camera follows her, the lamp's cone
// and the glints move over the stage, and the vignette and the controls stay put over them.
TEST(PlatformBlend, KeptFramesOfAWalkInTheStairwellMatchWholeFrames) {
  const std::filesystem::path source = STAIRWELL_SOURCE_DIR;
  std::unique_ptr<sw::PreferenceStore> prefs = sw::makeMemoryPreferences();
  sw::EngineSetup setup;
  setup.scenesDir = source / "scenes";
  setup.assetsDir = source / "assets";
  setup.prefs = prefs.get();
  setup.logOutput = [](const std::string&, bool) {};
  sw::Engine engine(setup);
  ASSERT_FALSE(engine.readBuildList());
  ASSERT_FALSE(engine.loadSceneNow(4));
  std::string error;
  sw::FontSet* fonts = sw::sharedFonts(error);
  ASSERT_TRUE(fonts) << error;
  DirectRig kept(*fonts, true, {720, 1280}), whole(*fonts, false, {720, 1280});
  long long mostRedrawnStanding = 0;
  for (int frame = 0; frame < 240; ++frame) {
    if (frame % 40 == 0) {  // every 40 frames she turns round, or stands (from frames 0 and 120)
      const bool right = frame % 80 == 0;
      engine.input().keyboardKey(right ? SDL_SCANCODE_LEFT : SDL_SCANCODE_RIGHT, false);
      engine.input().keyboardKey(right ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT, frame % 120 != 0);
    }
    engine.frame(1.0 / 60);
    kept.draw(engine);
    whole.draw(engine);
    ASSERT_EQ(firstDifference(*kept.surface, *whole.surface), "") << "frame " << frame;
    if (frame > 120 && frame < 160)
      mostRedrawnStanding = std::max(mostRedrawnStanding, kept.frame->redrawnPixels());
  }
  // Once she has stopped, only the little that still moves is drawn again.
  EXPECT_LT(mostRedrawnStanding, 720 * 1280 / 20);
}

}  // namespace
