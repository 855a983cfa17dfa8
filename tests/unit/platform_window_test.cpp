// The real window loop, on SDL's off-screen video driver when there is no display: frames,
// quitting, letterboxing, the recorded resolution requests and text typed into a field.
#include "ads/HintAdsManager.h"
#include "ads/ad_service.h"
#include "app/advert_bridge.h"
#include "engine/components.h"
#include "platform/window.h"
#include "tests/unit/platform_fixture.h"
#include "tests/unit/window_rig.h"

namespace {

using sw::test::WindowRig;

// The field has no position, so it sits in the middle of the view: x 160 to 560 and y 600 to 680
// in a 720 by 1280 window.
const char* kFieldScene = R"({ "objects": [
  { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Field", "components": [ { "type": "Rect", "size": [400, 80] }, { "type": "InputField", "text": "서연" } ] } ] } ] })";

TEST(PlatformWindow, RunsFramesUntilTheGameQuitsAndKeepsTheDesktopMode) {
  WindowRig rig({800, 600});
  if (!rig.ok()) GTEST_SKIP() << "no window can be made here: " << rig.error;
  ASSERT_TRUE(rig.f.load(kFieldScene));
  int frames = 0;
  rig.f.engine->onFrameEnd = [&] {
    // The request is only noted in the device's list; the window is expected to stay at 800 by 600
    // all the same.
    if (++frames == 1) rig.device.setResolution(720, 1280, true);
    // Quitting from the end of frame 3 must stop the loop before a fourth frame, which the count
    // checks.
    if (frames == 3) rig.device.quit();
  };
  rig.window->run(*rig.f.engine, rig.device, nullptr);
  EXPECT_EQ(frames, 3);
  int w = 0, h = 0;
  SDL_GetWindowSize(rig.window->window(), &w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_EQ(rig.device.resolutionRequests().size(), 1u);
  // The logical size stays the portrait view whatever the window's size, and SDL scales and
  // letterboxes between the two.
  SDL_RenderGetLogicalSize(rig.window->renderer(), &w, &h);
  EXPECT_EQ(w, 720);
  EXPECT_EQ(h, 1280);
}

// The software renderer's frame is drawn on the window's own surface, which a resize makes
// anew: the frames after it land on the new surface, letterboxed, with nothing in the bars.
TEST(PlatformWindow, AResizedWindowIsDrawnOnItsNewSurface) {
  WindowRig rig({360, 640});
  if (!rig.ok()) GTEST_SKIP() << "no window can be made here: " << rig.error;
  // The pixels are read from the window's surface below, which holds the frame only when the
  // software renderer draws it.
  if (rig.window->rendererName() != "software") GTEST_SKIP() << "drawn by " << rig.window->rendererName();
  ASSERT_TRUE(rig.f.load(R"({ "objects": [
    { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Veil", "components": [ { "type": "Rect", "size": [720, 1280] },
                                        { "type": "Image", "color": [1, 1, 1, 0.5] } ] } ] } ] })"));
  int frames = 0;
  rig.f.engine->onFrameEnd = [&] {
    // The resize comes after frames on the old surface, and quitting at frame 6 leaves several
    // more to be drawn on the new one.
    if (++frames == 2) SDL_SetWindowSize(rig.window->window(), 800, 600);
    if (frames == 6) rig.device.quit();
  };
  rig.window->run(*rig.f.engine, rig.device, nullptr);
  // Fetched only after the loop, because a resize invalidates a surface fetched before it.
  SDL_Surface* surface = SDL_GetWindowSurface(rig.window->window());
  ASSERT_TRUE(surface);
  // The view is scaled by 600 / 1280 = 0.46875 to 337.5 pixels wide, which leaves (800 - 337.5) /
  // 2 = 231.25 on each side. Inside it, half white over the background's red of 14 gives (255 +
  // 14) / 2 = 134.5, and the other channels follow likewise.
  ASSERT_EQ(surface->w, 800);
  // Half white over the background in the view (x 231..568), black bars beside it.
  EXPECT_TRUE(sw::test::near(sw::pixelAt(*surface, 400, 300), 135, 136, 139, 3))
      << sw::test::show(sw::pixelAt(*surface, 400, 300));
  // Tolerance 0 asks for exact black, so even a faint trace of the veil or the view's background
  // in the bars fails.
  EXPECT_TRUE(sw::test::near(sw::pixelAt(*surface, 100, 300), 0, 0, 0, 0))
      << sw::test::show(sw::pixelAt(*surface, 100, 300));
  EXPECT_TRUE(sw::test::near(sw::pixelAt(*surface, 700, 300), 0, 0, 0, 0))
      << sw::test::show(sw::pixelAt(*surface, 700, 300));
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
  // Closing the window ends the loop by itself, without the engine being asked to quit.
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
  // Sends no release, so the key counts as held in later frames, where keyHeld() can be asked
  // about it.
  auto press = [](SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  };
  // Each flag starts at the opposite of what is expected, so a step that never ran fails its
  // check. They are set inside the callback because the states they record are gone once the loop
  // ends.
  bool activeBeforeFocus = true, activeWithFocus = false, activeAfterFocus = true;
  bool walkedWhileTyping = true, walksAfterTyping = false;
  int frames = 0;
  rig.f.engine->onFrameEnd = [&] {
    switch (++frames) {
      case 1:
        activeBeforeFocus = SDL_IsTextInputActive();
        // These presses go straight to the engine's input in view coordinates, not through SDL's
        // queue; (360, 640) is the middle of the field.
        input.pointerMove({360, 640});
        input.pointerDown();
        input.pointerUp();
        break;
      // Frame 2 lies between the click and this check, so the window loop has had time to turn
      // text input on.
      case 3:
        activeWithFocus = SDL_IsTextInputActive();
        // The field goes from "서연" to "서연이", back to "서연" with Backspace, then to "서연는", so the
        // events must be handled in the order they were pushed.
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
        // With the focus gone, this X must not show up in the field, and the same key A that was
        // typing before now has to count as a step to the left.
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

// The button covers the whole view and switches the marker off, so the marker staying active shows
// that no click has reached the game.
const char* kAdvertScene = R"({ "objects": [
  { "name": "Marker" },
  { "name": "Hints", "components": [ { "type": "HintAdsManager", "hint_Obj": "@Marker", "hint_PopUp": "@Marker" } ] },
  { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Cover", "components": [ { "type": "Rect", "size": [720, 1280] }, { "type": "Image" },
        { "type": "Button", "onClick": [ { "target": "@Marker", "call": "GameObject.SetActive", "arg": false } ] } ] } ] } ] })";

// Queues press and release together, so the whole click is ready for the loop's next look at the
// queue.
void pushClick(float x, float y) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Sint32>(x);
    e.button.y = static_cast<Sint32>(y);
    SDL_PushEvent(&e);
  }
}

void pushKey(SDL_Keycode key) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
}

TEST(PlatformWindow, AnAdvertTakesThePointerAndOnlyItsSkipButtonOrBackEndsIt) {
  sw::AdvertBridge advert;  // outlives the engine that presents on it
  WindowRig rig({720, 1280});
  if (!rig.ok()) GTEST_SKIP() << "no window can be made here: " << rig.error;
  ASSERT_TRUE(rig.f.load(kAdvertScene));
  auto& service = sw::ads::AdService::of(*rig.f.engine);
  service.setPresenter(&advert);
  // The same bridge is the service's presenter and the window's overlay, which ties the advert the
  // service starts to the one drawn over the game.
  rig.window->setOverlay(&advert);
  auto& marker = *rig.f.engine->scene()->findPath("Marker")[0];
  auto& hints = rig.f.engine->scene()->findPath("Hints")[0]->component<sw::HintAdsManager>();
  const sw::Box& skip = sw::advert::kSkipButton;
  float skipX = (skip.minX + skip.maxX) / 2, skipY = (skip.minY + skip.maxY) / 2;
  struct Seen {
    bool onScreen, markerActive, drawn;
  };
  std::vector<Seen> seen;
  int frames = 0;
  rig.f.engine->onFrameEnd = [&] {
    ++frames;
    // Samples are taken before the switch below acts, so the one for frame 4 shows the state
    // before that frame's clicks, and their effect is first seen in the one for frame 6.
    if (frames % 2 == 0)
      seen.push_back({service.onScreen().has_value(), marker.activeSelf(), advert.frame().has_value()});
    switch (frames) {
      case 1:
        hints.ShowRewarded();
        break;
      case 4:
        pushClick(360, 640);               // on the game's button, under the advert
        // 20 pixels left of the button at its mid height, to show that a near miss does not end
        // the advert.
        pushClick(skip.minX - 20, skipY);  // just beside the skip button
        break;
      case 6:
        pushClick(skipX, skipY);
        break;
      case 8:
        // A second advert, started after the first was skipped, so that the back key can be tried
        // on its own.
        hints.ShowRewarded();
        break;
      case 10:
        pushKey(SDLK_ESCAPE);
        break;
      case 12:
        pushClick(360, 640);  // the game has the pointer again
        break;
      case 14:
        rig.device.quit();
        break;
    }
  };
  rig.window->run(*rig.f.engine, rig.device, nullptr);
  ASSERT_EQ(seen.size(), 7u);
  // Holds for even frames only: frame 4 is seen[1] and frame 14, the last, is seen[6].
  auto at = [&](int frame) { return seen[frame / 2 - 1]; };
  EXPECT_TRUE(at(4).onScreen && at(4).drawn);
  EXPECT_TRUE(at(6).onScreen) << "clicks beside the skip button end nothing";
  EXPECT_TRUE(at(6).markerActive) << "the game got a click under the advert";
  EXPECT_FALSE(at(8).onScreen || at(8).drawn) << "the skip button ends the advert";
  EXPECT_TRUE(at(10).onScreen);
  EXPECT_FALSE(at(12).onScreen) << "the back key skips too";
  EXPECT_TRUE(at(12).markerActive);
  EXPECT_FALSE(at(14).markerActive);
  // One skip by the button and one by the back key; neither may also be logged as a completed
  // showing.
  EXPECT_EQ(rig.f.countLog("The ad was skipped before reaching the end."), 2);
  EXPECT_EQ(rig.f.countLog("The ad was successfully shown."), 0);
}

}  // namespace

// Two sliders alike but for "interactable" and their place: in a 720 by 1280 window the volume is
// at row 640 - 200 = 440 and the gauge at row 840.
const char* kGaugeScene = R"({ "objects": [
  { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Volume", "components": [ { "type": "Rect", "pos": [0, 200], "size": [400, 60] },
        { "type": "Slider", "min": 0, "max": 100, "value": 50 } ] },
    { "name": "Gauge", "components": [ { "type": "Rect", "pos": [0, -200], "size": [400, 60] },
        { "type": "Slider", "min": 0, "max": 100, "value": 50, "interactable": false } ] } ] } ] })";

// Queues press, one move and release at once. The release is a copy of the press with its type,
// state and x changed, so it lands where the move ended.
void pushDrag(int fromX, int toX, int y) {
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.state = SDL_PRESSED;
  down.button.x = fromX;
  down.button.y = y;
  SDL_PushEvent(&down);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = toX;
  motion.motion.y = y;
  SDL_PushEvent(&motion);
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  up.button.state = SDL_RELEASED;
  up.button.x = toX;
  SDL_PushEvent(&up);
}

// A gauge that the game moves (a pressure gauge, a generator bar) is read, not dragged.
TEST(PlatformWindow, OnlyInteractableSlidersFollowADrag) {
  WindowRig rig({720, 1280});
  if (!rig.ok()) GTEST_SKIP() << "no window can be made here: " << rig.error;
  ASSERT_TRUE(rig.f.load(kGaugeScene));
  auto& scene = *rig.f.engine->scene();
  auto& volume = scene.findPath("UI/Volume")[0]->component<sw::Slider>();
  auto& gauge = scene.findPath("UI/Gauge")[0]->component<sw::Slider>();
  int frames = 0;
  rig.f.engine->onFrameEnd = [&] {
    switch (++frames) {
      case 1:
        pushDrag(360, 540, 440);  // the volume, from its middle to three quarters
        pushDrag(360, 540, 840);  // the gauge, the same way
        break;
      case 3:
        rig.device.quit();
        break;
    }
  };
  rig.window->run(*rig.f.engine, rig.device, nullptr);
  // The slider covers x 160 to 560, so letting go at 540 gives (540 - 160) / 400 = 0.95 of the
  // range, a value of 95.
  EXPECT_NEAR(volume.value(), 95, 0.5);
  // Compared exactly, since a slider that ignores the drag keeps its starting value to the bit.
  EXPECT_EQ(gauge.value(), 50);
}

namespace {

// The Right key's button switches on a marker that starts inactive, so an active marker means the
// key got through to the world. The pause panel also starts inactive and is opened by the loss of
// focus.
const char* kPauseScene = R"({ "objects": [
  { "name": "Marker", "active": false },
  { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Walk", "components": [ { "type": "Rect", "size": [100, 100] }, { "type": "Button", "key": "right",
        "onPress": [ { "target": "@Marker", "call": "GameObject.SetActive", "arg": true } ] } ] },
    { "name": "Pause", "active": false, "components": [ { "type": "Rect", "size": [720, 1280] },
        { "type": "PausePanel", "openOnFocusLoss": true } ] } ] } ] })";

void pushWindowEvent(SDL_Window* window, Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  // Window events name their window by ID, which marks this one as meant for the window under
  // test.
  e.window.windowID = SDL_GetWindowID(window);
  SDL_PushEvent(&e);
}

// Unlike the one-argument pushKey above, this queues a single press or release.
void pushKey(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

}  // namespace

// Turning to another window pauses the game behind its pause window, which is still there on
// coming back and keeps the keys from the world; F11 is the player's fullscreen setting.
TEST(PlatformWindow, LosingTheFocusPausesAndF11IsTheFullscreenSetting) {
  WindowRig rig({360, 640});
  if (!rig.ok()) GTEST_SKIP() << "no window can be made here: " << rig.error;
  ASSERT_TRUE(rig.f.load(kPauseScene));
  sw::Engine& engine = *rig.f.engine;
  sw::GameObject& pause = *engine.scene()->findPath("UI/Pause")[0];
  sw::GameObject& marker = *engine.scene()->findPath("Marker")[0];
  bool pausedWithoutFocus = false, openAfterFocus = false, focusBack = false;
  int frames = 0;
  engine.onFrameEnd = [&] {
    switch (++frames) {
      case 1:
        pushWindowEvent(rig.window->window(), SDL_WINDOWEVENT_FOCUS_LOST);
        break;
      case 3:
        // The end-of-frame callback goes on being called while the game is paused, so the frame
        // count still reaches this and the later cases.
        pausedWithoutFocus = engine.paused() && pause.activeSelf();
        pushWindowEvent(rig.window->window(), SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
      case 5:
        // Regaining the focus must not resume the game by itself: the engine has the focus again,
        // yet stays paused with the panel open.
        focusBack = engine.focused();
        openAfterFocus = engine.paused() && pause.activeSelf();
        // Pressed and released while the panel is open, so the marker would come on if the world
        // heard it.
        pushKey(SDLK_RIGHT, true);
        pushKey(SDLK_RIGHT, false);
        pushKey(SDLK_F11, true);
        break;
      case 8:
        rig.device.quit();
        break;
    }
  };
  rig.window->run(engine, rig.device, nullptr);
  EXPECT_TRUE(pausedWithoutFocus);
  EXPECT_TRUE(focusBack);
  EXPECT_TRUE(openAfterFocus);
  EXPECT_FALSE(marker.activeSelf()) << "a key reached the world behind the pause window";
  // F11 has to change the engine's setting and also store it as a preference, not just switch the
  // window, so both are checked.
  EXPECT_TRUE(engine.settings().fullscreen);
  EXPECT_EQ(engine.getPrefInt("Setting_Fullscreen"), 1);
}
