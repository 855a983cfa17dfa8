// The window's keys and gamepads: keys arrive by their place on the keyboard (SDL's scancode,
// as a real keyboard sends them), gamepads through SDL's game controller API (a virtual
// controller here), and both reach the bindings and the menu focus.
#include "engine/components.h"
#include "platform/window.h"
#include "tests/unit/window_rig.h"

namespace {

// A window whose gamepads are heard without the focus, which no window has on a virtual display.
struct KeysRig : sw::test::WindowRig {
  KeysRig() : WindowRig(allowBackgroundPads()) {}
  static sw::layout::Size allowBackgroundPads() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    return {360, 640};
  }
  sw::GameObject& object(const char* path) { return *f.engine->scene()->findPath(path)[0]; }
};

// Two buttons side by side in a panel; a click puts its marker away.
const char* kPanelScene = R"({ "objects": [
  { "name": "MarkA" }, { "name": "MarkB" },
  { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Panel", "active": false, "components": [ { "type": "Rect", "size": [600, 200] } ], "children": [
      { "name": "A", "components": [ { "type": "Rect", "pos": [-150, 0], "size": [200, 100] }, { "type": "Image" },
        { "type": "Button", "key": "enter", "onClick": [ { "target": "@MarkA", "call": "GameObject.SetActive", "arg": false } ] } ] },
      { "name": "B", "components": [ { "type": "Rect", "pos": [150, 0], "size": [200, 100] }, { "type": "Image" },
        { "type": "Button", "onClick": [ { "target": "@MarkB", "call": "GameObject.SetActive", "arg": false } ] } ] } ] } ] } ] })";

void pushScancode(SDL_Scancode place, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = place;
  e.key.keysym.sym = SDL_GetKeyFromScancode(place);
  SDL_PushEvent(&e);
}

TEST(PlatformWindow, KeysByTheirPlaceWalkAndWalkTheMenu) {
  KeysRig rig;
  if (!rig.ok()) GTEST_SKIP() << "no window can be made here: " << rig.error;
  ASSERT_TRUE(rig.f.load(kPanelScene));
  auto& input = rig.f.engine->input();
  bool walking = false, stillWalking = true;
  int frames = 0;
  rig.f.engine->onFrameEnd = [&] {
    switch (++frames) {
      case 1:
        pushScancode(SDL_SCANCODE_D, true);
        break;
      case 2:
        walking = input.keyHeld("right");
        pushScancode(SDL_SCANCODE_D, false);
        break;
      case 3:
        stillWalking = input.keyHeld("right");
        rig.object("UI/Panel").SetActive(true);
        break;
      case 4:
        pushScancode(SDL_SCANCODE_RIGHT, true);  // shows the focus on A, the panel's Enter button
        pushScancode(SDL_SCANCODE_RIGHT, false);
        pushScancode(SDL_SCANCODE_RIGHT, true);  // to B
        pushScancode(SDL_SCANCODE_RIGHT, false);
        pushScancode(SDL_SCANCODE_RETURN, true);
        pushScancode(SDL_SCANCODE_RETURN, false);
        break;
      case 6:
        rig.device.quit();
        break;
    }
  };
  rig.window->run(*rig.f.engine, rig.device, nullptr);
  EXPECT_TRUE(walking);
  EXPECT_FALSE(stillWalking);
  EXPECT_FALSE(input.keyHeld("right"));  // the panel took the arrow, not the walk
  EXPECT_TRUE(rig.object("MarkA").activeSelf());
  EXPECT_FALSE(rig.object("MarkB").activeSelf());
}

TEST(PlatformWindow, AGamepadPluggedInWalksTheMenuAndPressesWithA) {
  KeysRig rig;
  if (!rig.ok()) GTEST_SKIP() << "no window can be made here: " << rig.error;
  ASSERT_TRUE(rig.f.load(kPanelScene));
  rig.object("UI/Panel").SetActive(true);
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  if (device < 0) GTEST_SKIP() << "no virtual gamepad here: " << SDL_GetError();
  ASSERT_TRUE(SDL_IsGameController(device)) << "a virtual gamepad without a mapping";
  SDL_Joystick* pad = SDL_JoystickOpen(device);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  auto& input = rig.f.engine->input();
  bool walked = false;
  int frames = 0;
  auto set = [&](SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(pad, b, down ? 1 : 0);
  };
  rig.f.engine->onFrameEnd = [&] {
    switch (++frames) {
      case 2:
        set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);  // shows the focus
        break;
      case 3:
        set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        break;
      case 4:
        set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);  // to B
        break;
      case 5:
        set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        break;
      case 6:
        set(SDL_CONTROLLER_BUTTON_A, true);
        break;
      case 7:
        set(SDL_CONTROLLER_BUTTON_A, false);  // the click comes with the release
        break;
      case 8:
        rig.object("UI/Panel").SetActive(false);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000);
        break;
      case 10:
        walked = input.keyHeld("right");
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
        break;
      case 12:
        rig.device.quit();
        break;
    }
  };
  rig.window->run(*rig.f.engine, rig.device, nullptr);
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(device);
  EXPECT_TRUE(rig.object("MarkA").activeSelf());
  EXPECT_FALSE(rig.object("MarkB").activeSelf());
  EXPECT_TRUE(walked);
  EXPECT_FALSE(input.keyHeld("right"));
}

}  // namespace
