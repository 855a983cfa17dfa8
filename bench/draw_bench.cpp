// Drawing cost of a busy frame: 300 sprites (some turned, flipped or faded) under a UI with
// Korean text, buttons, a slider and an input field, at 720 × 1280 with the software renderer,
// as `shot` draws it. Also the same frame in a landscape window (scaled and letterboxed).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/stage_game.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "platform/offscreen.h"
#include "platform/renderer.h"
#include "tests/alloc/allocation_counter.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShowcase = fs::path(__FILE__).parent_path().parent_path() / "scenes/samples/front";

std::string spriteObject(int i) {
  static const char* files[] = {"front/girl.svg", "front/monster.svg", "front/door.svg", "front/lamp.svg"};
  float x = float(i % 20) * 0.4f - 3.8f, y = float(i / 20) * 0.8f - 6;
  std::string extra;
  if (i % 7 == 0) extra += ", \"flipX\": true";
  if (i % 5 == 0) extra += ", \"color\": [1, 0.9, 0.8, 0.6]";
  return "{ \"name\": \"S" + std::to_string(i) + "\", \"position\": [" + std::to_string(x) + ", " +
         std::to_string(y) + "], \"rotation\": " + std::to_string(i % 3 == 0 ? 15 * (i % 4) : 0) +
         ", \"components\": [ { \"type\": \"SpriteRenderer\", \"sprite\": \"" + files[i % 4] +
         "\", \"size\": [0.8, 1.2], \"order\": " + std::to_string(i % 9) + " } ] }";
}

const char* kCanvas = R"(
  { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "PopUp", "components": [ { "type": "Rect", "pos": [0, 470], "size": [640, 220] },
                                       { "type": "Image", "color": [0.02, 0.03, 0.05, 0.8] } ],
      "children": [ { "name": "Text", "components": [ { "type": "Rect", "size": [580, 200] },
        { "type": "Text", "size": 34, "text": "버스에서 잠이 들었다. 눈을 떠 보니 낯선 아파트의 계단이었다." } ] } ] },
    { "name": "Start", "components": [ { "type": "Rect", "pos": [-170, -330], "size": [260, 96] },
                                      { "type": "Image", "sprite": "front/button.svg" }, { "type": "Button" } ],
      "children": [ { "name": "Label", "components": [ { "type": "Rect", "size": [260, 96] }, { "type": "Text", "text": "시작", "size": 40 } ] } ] },
    { "name": "Left", "components": [ { "type": "Rect", "pos": [-270, -560], "size": [120, 120] },
                                     { "type": "Image", "sprite": "front/arrow.svg" }, { "type": "Button" } ] },
    { "name": "Volume", "components": [ { "type": "Rect", "pos": [60, -560], "size": [380, 48] },
                                       { "type": "Slider", "value": 0.6 } ] },
    { "name": "Answer", "components": [ { "type": "Rect", "pos": [0, -440], "size": [520, 80] },
                                       { "type": "InputField", "text": "서연", "size": 36 } ] } ] })";

std::string busyScene() {
  std::string text = R"({ "objects": [
    { "name": "Camera", "position": [0, 0, -10], "components": [ { "type": "Camera", "size": 6.4 } ] },
    { "name": "Wall", "position": [0, 0, 5], "components": [ { "type": "SpriteRenderer", "sprite": "front/wall.svg", "size": [8, 14] } ] },)";
  for (int i = 0; i < 300; ++i) text += spriteObject(i) + ",";
  return text + kCanvas + "] }";
}

struct Busy {
  std::unique_ptr<sw::PreferenceStore> prefs = sw::makeMemoryPreferences();
  std::unique_ptr<sw::Engine> engine;
  Busy() {
    sw::EngineSetup setup;
    setup.scenesDir = kShowcase / "scenes";
    setup.assetsDir = kShowcase / "assets";
    setup.prefs = prefs.get();
    setup.logOutput = [](const std::string&, bool) {};
    engine = std::make_unique<sw::Engine>(setup);
    auto result = sw::loadSceneText(*engine, busyScene(), "busy.json", 0, "busy");
    if (!result.scene) throw std::runtime_error(result.errors.empty() ? "no scene" : result.errors.front());
    engine->startScene(std::move(result.scene));
    engine->frame(1.0 / 60);
  }
};

void drawBusyFrame(benchmark::State& state, sw::layout::Size output) {
  Busy busy;
  std::string error;
  sw::FontSet* fonts = sw::sharedFonts(error);
  if (!fonts) {
    state.SkipWithError(error.c_str());
    return;
  }
  sw::sdl::Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, output.width, output.height, 32, SDL_PIXELFORMAT_ARGB8888));
  sw::sdl::Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
  SDL_RenderSetLogicalSize(renderer.get(), sw::layout::kViewWidth, sw::layout::kViewHeight);
  auto frame = std::make_unique<sw::FrameRenderer>(renderer.get(), *fonts);
  SDL_Surface* target = surface.get();
  frame->drawDirectlyInto([target] { return target; });  // as the game draws
  frame->keepFrames(false);  // nothing moves here: a kept frame would draw nothing at all
  frame->setOutputScale(sw::layout::fit(output).scale);
  frame->draw(*busy.engine);  // rasterises every sprite and text once
  sw::test::AllocationScope allocations;
  for (auto _ : state) {
    busy.engine->frame(1.0 / 60);
    frame->draw(*busy.engine);
    SDL_RenderPresent(renderer.get());
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
  frame.reset();
}

// The stairwell as the player sees it at the start: one drawn frame, engine step included.
// By SDL: everything blended by SDL's software renderer (the baseline). Whole: translucent
// pictures and fills blended by our own code on the target surface, every frame drawn whole.
// Kept: as the game draws, only what changed since the last frame drawn again. Walking: she
// walks to and fro, so that the camera follows her and nearly every pixel changes each frame.
enum class Drawing { BySdl, Whole, Kept };

void BM_DrawStairwellFrame(benchmark::State& state, Drawing drawing, bool walking) {
  sw::bench::StageGame game;
  game.load(4);
  sw::Engine& engine = *game.engine;
  std::string error;
  sw::FontSet* fonts = sw::sharedFonts(error);
  if (!fonts) {
    state.SkipWithError(error.c_str());
    return;
  }
  sw::sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888));
  sw::sdl::Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
  SDL_RenderSetLogicalSize(renderer.get(), sw::layout::kViewWidth, sw::layout::kViewHeight);
  auto frame = std::make_unique<sw::FrameRenderer>(renderer.get(), *fonts);
  SDL_Surface* target = surface.get();
  if (drawing != Drawing::BySdl) frame->drawDirectlyInto([target] { return target; });
  frame->keepFrames(drawing == Drawing::Kept);
  // Her walk turns every second, well within the ground floor.
  int step = 0;
  auto walk = [&] {
    if (!walking || step++ % 60 != 0) return;
    const bool right = (step / 60) % 2 == 0;
    engine.input().keyboardKey(right ? SDL_SCANCODE_LEFT : SDL_SCANCODE_RIGHT, false);
    engine.input().keyboardKey(right ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT, true);
  };
  for (int i = 0; i < 120; ++i) {  // the opening pop-up and fade are over
    walk();
    engine.frame(1.0 / 60);
    frame->draw(engine);
  }
  sw::test::AllocationScope allocations;
  long long redrawn = 0;
  for (auto _ : state) {
    walk();
    engine.frame(1.0 / 60);
    frame->draw(engine);
    SDL_RenderPresent(renderer.get());
    redrawn += frame->redrawnPixels();
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
  if (drawing == Drawing::Kept)
    state.counters["redrawn_share"] = benchmark::Counter(static_cast<double>(redrawn) / (720.0 * 1280.0),
                                                         benchmark::Counter::kAvgIterations);
  frame.reset();
}

void BM_Draw300SpritesWithUi(benchmark::State& state) { drawBusyFrame(state, {720, 1280}); }
void BM_Draw300SpritesLetterboxed1920x1080(benchmark::State& state) { drawBusyFrame(state, {1920, 1080}); }

// Five runs of each, in milliseconds, reported as their mean, median and spread.
void fiveRuns(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK(BM_Draw300SpritesWithUi)->Apply(fiveRuns);
BENCHMARK_CAPTURE(BM_DrawStairwellFrame, kept, Drawing::Kept, false)->Apply(fiveRuns);
BENCHMARK_CAPTURE(BM_DrawStairwellFrame, whole, Drawing::Whole, false)->Apply(fiveRuns);
BENCHMARK_CAPTURE(BM_DrawStairwellFrame, blended_by_sdl, Drawing::BySdl, false)->Apply(fiveRuns);
BENCHMARK_CAPTURE(BM_DrawStairwellFrame, kept_walking, Drawing::Kept, true)->Apply(fiveRuns);
BENCHMARK_CAPTURE(BM_DrawStairwellFrame, whole_walking, Drawing::Whole, true)->Apply(fiveRuns);
BENCHMARK(BM_Draw300SpritesLetterboxed1920x1080)->Apply(fiveRuns);
