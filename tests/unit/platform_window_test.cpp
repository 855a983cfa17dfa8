// The real window loop, on SDL's off-screen video driver when there is no display: frames,
// quitting, letterboxing, the recorded resolution requests and text typed into a field.
#include "engine/components.h"
#include "platform/window.h"
#include "tests/unit/platform_fixture.h"

namespace {

using sw::test::DrawFixture;

void useOffscreenVideoWithoutDisplay() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

struct WindowRig {
  DrawFixture f;
  sw::DesktopDevice device{[](const std::string&) {}};
  std::unique_ptr<sw::GameWindow> window;
  std::string error;

  explicit WindowRig(sw::layout::Size size) {
    useOffscreenVideoWithoutDisplay();
    std::string fontError;
    sw::FontSet* fonts = sw::sharedFonts(fontError);
    if (!fonts) {
      ADD_FAILURE() << fontError;
      return;
    }
    window = std::make_unique<sw::GameWindow>(sw::WindowOptions{size, false}, *fonts, error);
  }
  bool ok() const { return window && window->ok(); }
};

const char* kFieldScene = R"({ "objects": [
  { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Field", "components": [ { "type": "Rect", "size": [400, 80] }, { "type": "InputField", "text": "서연" } ] } ] } ] })";

TEST(PlatformWindow, RunsFramesUntilTheGameQuitsAndKeepsTheDesktopMode) {
  WindowRig rig({800, 600});
  if (!rig.ok()) GTEST_SKIP() << "no window can be made here: " << rig.error;
  ASSERT_TRUE(rig.f.load(kFieldScene));
  int frames = 0;
  rig.f.engine->onFrameEnd = [&] {
    if (++frames == 1) rig.device.setResolution(720, 1280, true);
    if (frames == 3) rig.device.quit();
  };
  rig.window->run(*rig.f.engine, rig.device, nullptr);
  EXPECT_EQ(frames, 3);
  int w = 0, h = 0;
  SDL_GetWindowSize(rig.window->window(), &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_EQ(rig.device.resolutionRequests().size(), 1u);
  SDL_RenderGetLogicalSize(rig.window->renderer(), &w, &h);
  EXPECT_EQ(w, 720);
  EXPECT_EQ(h, 1280);
}

TEST(PlatformWindow, ClosingTheWindowEndsTheGame) {
  WindowRig rig({360, 640});
  if (!rig.ok()) GTEST_SKIP() << "no window can be made here: " << rig.error;
  ASSERT_TRUE(rig.f.load(kFieldScene));
  int frames = 0;
  rig.f.engine->onFrameEnd = [&] {
    if (++frames != 2) return;
    SDL_Event close{};
    close.type = SDL_QUIT;  // what the close button of the last window sends
    SDL_PushEvent(&close);
  };
  rig.window->run(*rig.f.engine, rig.device, nullptr);
  EXPECT_EQ(frames, 2);
  EXPECT_FALSE(rig.f.engine->quitRequested());
}

TEST(PlatformWindow, TextGoesIntoTheFocusedFieldOnlyWhileItHasFocus) {
  WindowRig rig({720, 1280});
  if (!rig.ok()) GTEST_SKIP() << "no window can be made here: " << rig.error;
  ASSERT_TRUE(rig.f.load(kFieldScene));
  auto& field = rig.f.engine->scene()->findPath("UI/Field")[0]->component<sw::InputField>();
  auto& input = rig.f.engine->input();
  auto typeText = [](const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    SDL_PushEvent(&e);
  };
  auto press = [](SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  };
  bool activeBeforeFocus = true, activeWithFocus = false, activeAfterFocus = true;
  bool walkedWhileTyping = true, walksAfterTyping = false;
  int frames = 0;
  rig.f.engine->onFrameEnd = [&] {
    switch (++frames) {
      case 1:
        activeBeforeFocus = SDL_IsTextInputActive();
        input.pointerMove({360, 640});
        input.pointerDown();
        input.pointerUp();
        break;
      case 3:
        activeWithFocus = SDL_IsTextInputActive();
        typeText("이");
        press(SDLK_BACKSPACE);
        typeText("는");
        press(SDLK_a);  // typed, not a step to the left
        break;
      case 4:
        walkedWhileTyping = input.keyHeld("left");
        break;
      case 5:
        input.pointerMove({100, 100});  // a press elsewhere takes the keyboard away
        input.pointerDown();
        input.pointerUp();
        break;
      case 7:
        activeAfterFocus = SDL_IsTextInputActive();
        typeText("X");
        press(SDLK_a);
        break;
      case 8:
        walksAfterTyping = input.keyHeld("left");
        break;
      case 9:
        rig.device.quit();
        break;
    }
  };
  rig.window->run(*rig.f.engine, rig.device, nullptr);
  EXPECT_FALSE(activeBeforeFocus);
  EXPECT_TRUE(activeWithFocus);
  EXPECT_FALSE(activeAfterFocus);
  EXPECT_FALSE(walkedWhileTyping);
  EXPECT_TRUE(walksAfterTyping);
  EXPECT_EQ(field.text(), "서연는");
}

}  // namespace
