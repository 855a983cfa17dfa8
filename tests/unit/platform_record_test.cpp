// The window's own input path recorded: events pushed into SDL's queue (clicks, typed text,
// Backspace, a slider dragged, a key) reach the engine through the window, and the recording
// replays headless to the same trace and the same slider.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/recorder.h"
#include "engine/scene.h"
#include "platform/window.h"
#include "tests/unit/platform_fixture.h"

namespace {

// Positions count from the middle of the 720 by 1280 view with y upwards, so the field at y 300 is
// clicked at window row 640 - 300 = 340 and the slider at y -200 at row 840. The slider is 400
// wide and covers x 160 to 560.
const char* kFormScene = R"({ "objects": [
  { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Field", "components": [ { "type": "Rect", "pos": [0, 300], "size": [400, 80] },
        { "type": "InputField", "text": "" } ] },
    { "name": "Volume", "components": [ { "type": "Rect", "pos": [0, -200], "size": [400, 60] },
        { "type": "Slider", "min": 0, "max": 100, "value": 50 } ] } ] } ] })";

class StringTrace : public sw::TraceSink {
 public:
  // Writes the frame number, a space and the line, the same form as the replay's output, so that
  // the two can be compared as text.
  void event(int frame, const std::string& line) override { out << frame << ' ' << line << '\n'; }
  std::ostringstream out;
};

// SDL copies the event into its queue, so the parameter may go out of scope at once.
void push(SDL_Event e) { SDL_PushEvent(&e); }

SDL_Event button(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event text(const char* typed) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event holds its text in a fixed array; strlcpy cuts longer text to fit and still ends it
  // with a null.
  SDL_strlcpy(e.text.text, typed, sizeof e.text.text);
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  return e;
}

TEST(PlatformWindow, TypedTextSliderDragsAndKeysAreRecordedAndReplayedAlike) {
  // Must run before the window is made, when SDL picks its video driver. The last argument 0
  // leaves a driver already chosen in the environment alone.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  sw::FontSet* fonts = sw::sharedFonts(error);
  ASSERT_TRUE(fonts) << error;
  sw::GameWindow window(sw::WindowOptions{{720, 1280}, false}, *fonts, error);
  if (!window.ok()) GTEST_SKIP() << "no window can be made here: " << error;

  sw::test::TempDir dir;
  std::ofstream(dir.path() / "scene.json") << kFormScene;
  const auto recording = dir.path() / "game.rec";
  auto prefs = sw::makeMemoryPreferences();
  StringTrace trace;
  sw::Recorder recorder;
  ASSERT_FALSE(recorder.writeTo(recording));
  sw::EngineSetup setup;
  setup.scenesDir = dir.path();
  setup.assetsDir = dir.path();
  setup.prefs = prefs.get();
  setup.trace = &trace;
  setup.recorder = &recorder;
  // Carries the slider's value out of the block below, where the engine and its scene end.
  float dragged = 0;
  {
    sw::Engine engine(setup);
    engine.setBuildList({"scene.json"});
    recorder.begin(engine.seed(), prefs->entries());
    // The load is written to the recording by hand, after the seed and preferences, so that the
    // replay starts from the same state and scene.
    recorder.command("load 0");
    ASSERT_FALSE(engine.loadSceneNow(0));
    sw::DesktopDevice device([](const std::string&) {});
    int frames = 0;
    engine.onFrameEnd = [&] {
      switch (++frames) {
        case 1:
          push(button(SDL_MOUSEBUTTONDOWN, 360, 340));  // the field takes the keyboard
          push(button(SDL_MOUSEBUTTONUP, 360, 340));
          break;
        case 3:
          // Both pieces arrive in one frame and are expected in the recording as a single typed
          // "서연이"; Backspace then drops the last code point and leaves "서연".
          push(text("서"));
          push(text("연이"));
          push(key(SDL_KEYDOWN, SDLK_BACKSPACE));
          push(key(SDL_KEYUP, SDLK_BACKSPACE));
          break;
        case 4:
          push(button(SDL_MOUSEBUTTONDOWN, 360, 840));  // the slider, dragged a quarter on
          push(motion(400, 840));
          // x 460 is (460 - 160) / 400 = 0.75 of the slider's width, hence the value 75 expected
          // below.
          push(motion(460, 840));
          break;
        case 6:
          push(button(SDL_MOUSEBUTTONUP, 460, 840));
          push(key(SDL_KEYDOWN, SDLK_RIGHT));
          break;
        case 8:
          push(key(SDL_KEYUP, SDLK_RIGHT));
          break;
        case 10:
          device.quit();
          break;
      }
    };
    window.run(engine, device, nullptr);
    dragged = engine.scene()->findPath("UI/Volume")[0]->component<sw::Slider>().value();
    EXPECT_EQ(engine.scene()->findPath("UI/Field")[0]->component<sw::InputField>().text(), "서연");
  }
  recorder.flush();
  EXPECT_NEAR(dragged, 75, 0.5);

  std::ifstream in(recording, std::ios::binary);
  std::stringstream script;
  // The query goes after the recorded commands, so the replay prints the slider's value as it
  // stands at the end.
  script << in.rdbuf() << "get UI/Volume Slider.value\n";
  sw::RunOptions options;
  options.scenesDir = dir.path();
  options.assetsDir = dir.path();
  std::ostringstream replayed, err;
  ASSERT_EQ(sw::runCommandScript(script.str(), options, replayed, err), sw::kRunOk) << err.str();
  const std::string answer = " get UI/Volume Slider.value = " + sw::formatFloat(dragged) + "\n";
  const std::string all = replayed.str();
  ASSERT_GT(all.size(), answer.size());
  // The output ends in a newline, so the search starts one character before it and finds the end
  // of the line before last. For "1 a\n2 b\n" it starts at 6, finds 3, and the last line begins at
  // 4.
  const size_t last = all.rfind('\n', all.size() - 2) + 1;
  EXPECT_EQ(all.substr(0, last), trace.out.str());
  // The comparison starts at the first space of the last line, which leaves out the frame number
  // in front of the answer.
  EXPECT_EQ(all.substr(all.find(' ', last)), answer);
  for (const char* line : {"type UI/Field \"서연이\"", "keyboard Right down", "set UI/Volume Slider.value"})
    EXPECT_NE(script.str().find(line), std::string::npos) << line;
}

}  // namespace
