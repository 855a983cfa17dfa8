// Keys and gamepad controls through the bindings to the game's actions, the bindings stored as
// preferences, and the menu focus that takes the arrows while a panel's buttons are in reach.
#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "engine/controls.h"
#include "engine/preferences.h"
#include "engine/reflection.h"
#include "engine/script.h"
#include "tests/unit/engine_fixture.h"

namespace sw {
namespace {

using test::EngineFixture;
using Lines = std::vector<std::string>;

int key(const char* name) { return *keyCodeByName(name); }

struct KeyCase {
  const char* key;
  const char* action;  // "" for none
};

class DefaultKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(DefaultKeys, GiveTheirAction) {
  KeyBindings bindings;
  auto action = bindings.actionForKey(key(GetParam().key));
  EXPECT_EQ(std::string(action.value_or("")), GetParam().action) << GetParam().key;
}

INSTANTIATE_TEST_SUITE_P(
    Controls, DefaultKeys,
    testing::Values(KeyCase{"A", "left"}, KeyCase{"Left", "left"}, KeyCase{"D", "right"}, KeyCase{"W", "up"},
                    KeyCase{"Down", "down"}, KeyCase{"E", "interact"}, KeyCase{"Q", "item"},
                    KeyCase{"Space", "space"}, KeyCase{"Tab", "tab"}, KeyCase{"Enter", "enter"},
                    KeyCase{"KeypadEnter", "enter"}, KeyCase{"Escape", "back"}, KeyCase{"Back", "back"},
                    KeyCase{"Backspace", "cancel"}, KeyCase{"4", "4"}, KeyCase{"Keypad7", "7"},
                    KeyCase{"0", "0"}, KeyCase{"F11", ""}, KeyCase{"Z", ""}));

TEST(Controls, KeyNamesAndNumbersRoundTrip) {
  for (const char* name : {"A", "Z", "0", "9", "Keypad0", "Enter", "Left", "F12", "RightShift", "Back"})
    EXPECT_EQ(keyName(key(name)), name);
  EXPECT_FALSE(keyCodeByName("Nope"));
  EXPECT_EQ(keyName(9999), "");
  EXPECT_EQ(padButtonByName("dpleft"), PadButton::DpadLeft);
  EXPECT_EQ(padAxisByName("lefty"), PadAxis::LeftY);
  EXPECT_FALSE(padButtonByName("z"));
}

TEST(Controls, BindingAKeyInUseSwapsTheTwoActionsAndEscapeStaysTheBackKey) {
  KeyBindings bindings;
  auto changed = bindings.bind("interact", key("Q"));
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed[0], "interact");
  EXPECT_EQ(changed[1], "item");
  EXPECT_EQ(bindings.actionForKey(key("Q")), "interact");
  EXPECT_EQ(bindings.actionForKey(key("E")), "item");
  // A fixed key taken by a binding gives the binding's action; the arrows still walk otherwise.
  bindings.bind("interact", key("Left"));
  EXPECT_EQ(bindings.actionForKey(key("Left")), "interact");
  EXPECT_EQ(bindings.actionForKey(key("A")), "left");
  for (const char* fixed : {"Escape", "Enter", "KeypadEnter", "Backspace", "4", "Keypad4"})
    EXPECT_TRUE(bindings.bind("left", key(fixed)).empty()) << fixed;
  EXPECT_TRUE(bindings.bind("back", key("J")).empty());  // not an action that can be bound
  EXPECT_EQ(bindings.actionForKey(key("Escape")), "back");
}

TEST(Controls, StoredBindingsAreReadAndBadOnesFallBackToTheDefaults) {
  auto prefs = makeMemoryPreferences();
  prefs->setInt("Setting_Key_Interact", key("F"));
  prefs->setInt("Setting_Key_Left", key("J"));
  prefs->setInt("Setting_Key_Right", key("J"));  // doubled by hand: the later one goes back
  prefs->setInt("Setting_Key_Up", 9999);         // no such key
  prefs->setInt("Setting_Key_Down", key("Escape"));
  prefs->setInt("Setting_Key_Item", key("Enter"));
  prefs->setInt("Stage", 4);  // the game's own keys are nothing to the bindings
  KeyBindings bindings;
  bindings.load(*prefs);
  EXPECT_EQ(bindings.keyFor("interact"), key("F"));
  EXPECT_EQ(bindings.keyFor("left"), key("J"));
  EXPECT_EQ(bindings.keyFor("right"), key("D"));
  EXPECT_EQ(bindings.keyFor("up"), key("W"));
  EXPECT_EQ(bindings.keyFor("down"), key("S"));
  EXPECT_EQ(bindings.keyFor("item"), key("Q"));
  EXPECT_EQ(bindings.actionForKey(key("E")), std::nullopt);
}

// Logs what its buttons and keys do.
class ControlWitness : public Script {
 public:
  void Say(const std::string& text) { log(text); }
  void onUpdate() override {
    for (const char* action : {"left", "right", "interact", "enter", "4"})
      if (keyPressed(action)) log(std::string("pressed ") + action);
  }
};
const Registration controlWitnessRegistration =
    ComponentClass<ControlWitness>("ControlWitness").op("Say", &ControlWitness::Say);

std::string button(const std::string& name, int x, int y, const std::string& extra = "") {
  return R"({ "name": ")" + name + R"(", "components": [ { "type": "Rect", "pos": [)" + std::to_string(x) +
         ", " + std::to_string(y) + R"(], "size": [100, 80] }, { "type": "Image" }, { "type": "Button", )" +
         extra + R"( "onClick": [ { "target": "@Log", "call": "ControlWitness.Say", "arg": "click )" + name +
         R"(" } ] } ] })";
}

// A walk button on screen (its key presses it), a panel of four buttons in a square, and a
// window over everything with one button.
const std::string kMenuScene = R"({ "objects": [
  { "name": "Log", "components": [ { "type": "ControlWitness" } ] },
  { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "Walk", "components": [ { "type": "Rect", "pos": [-250, -500], "size": [120, 120] }, { "type": "Image" },
      { "type": "Button", "key": "left", "focusable": false,
        "onPress": [ { "target": "@Log", "call": "ControlWitness.Say", "arg": "walk down" } ],
        "onRelease": [ { "target": "@Log", "call": "ControlWitness.Say", "arg": "walk up" } ] } ] },
    { "name": "Panel", "active": false, "components": [ { "type": "Rect", "size": [400, 400] } ], "children": [
      )" + button("A", -100, 100) +
                               ", " + button("B", 100, 100, R"("key": "enter",)") + ", " +
                               button("C", -100, -100) + ", " + button("D", 100, -100, R"("cancel": true,)") +
                               R"( ] },
    { "name": "Window", "active": false, "components": [ { "type": "Rect", "size": [720, 1280] }, { "type": "Image" } ],
      "children": [ )" + button("Over", 0, 300) +
                               R"( ] } ] } ] })";

struct MenuRig {
  EngineFixture f;
  MenuRig() {
    f.loadOrFail(kMenuScene);
    f.frames(1);
    f.take();
  }
  void press(const char* name) {
    f.engine().input().keyboardKey(key(name), true);
    f.engine().input().keyboardKey(key(name), false);
    f.frames(1);
  }
  // The focus moves and the log lines, in order.
  Lines take() {
    Lines out;
    for (const std::string& line : f.take()) {
      auto at = line.find(' ');
      std::string event = line.substr(at + 1);
      if (event.rfind("focus ", 0) == 0 || event.rfind("log ", 0) == 0) out.push_back(event);
    }
    return out;
  }
};

TEST(MenuFocus, WithNoPanelTheArrowsWalkAndWithOneTheyMoveTheFocus) {
  MenuRig rig;
  rig.press("Left");  // down and up in one frame: the update sees it pressed after both
  EXPECT_EQ(rig.take(), (Lines{"log walk down", "log walk up", "log pressed left"}));
  rig.f.object("UI/Panel").SetActive(true);
  rig.press("Right");  // the first press shows the focus on the panel's Enter button
  rig.press("Left");
  rig.press("Down");
  rig.press("Down");  // nothing further down: the focus stays
  rig.press("Right");
  rig.press("Up");
  rig.press("Enter");
  EXPECT_EQ(rig.take(), (Lines{"focus UI/Panel/B", "focus UI/Panel/A", "focus UI/Panel/C", "focus UI/Panel/D",
                               "focus UI/Panel/B", "log click B"}));
  // Cancel presses the panel's cancel button wherever the focus is; E confirms like Enter.
  rig.press("Backspace");
  rig.press("E");
  EXPECT_EQ(rig.take(), (Lines{"log click D", "log click B"}));
  // Keys the menu does not take still reach the game.
  rig.press("4");
  EXPECT_EQ(rig.take(), (Lines{"log pressed 4"}));
}

TEST(MenuFocus, ButtonsUnderAWindowAreOutOfReachAndThePointerHidesTheFocus) {
  MenuRig rig;
  rig.f.object("UI/Panel").SetActive(true);
  rig.f.object("UI/Window").SetActive(true);
  // One button in reach: nowhere for the arrows to move the focus, so they stay the game's
  // (the walk button's key presses it still); Enter presses that one button.
  rig.press("Down");
  rig.press("Enter");
  EXPECT_EQ(rig.take(), (Lines{"focus UI/Window/Over", "log click Over"}));
  rig.press("Left");
  EXPECT_EQ(rig.take(), (Lines{"log walk down", "log walk up", "log pressed left"}));
  EXPECT_NE(rig.f.engine().input().menuFocus().shownFocus(*rig.f.engine().scene()), nullptr);
  rig.f.engine().input().pointerMove({10, 10});
  rig.f.engine().input().pointerDown();
  rig.f.engine().input().pointerUp();
  rig.f.frames(1);
  EXPECT_EQ(rig.f.engine().input().menuFocus().shownFocus(*rig.f.engine().scene()), nullptr);
}

TEST(MenuFocus, AKeyHeldWhenAPanelOpensStillEndsItsWalkAndTwoKeysHoldOneAction) {
  MenuRig rig;
  Input& input = rig.f.engine().input();
  input.keyboardKey(key("A"), true);
  input.keyboardKey(key("Left"), true);
  rig.f.frames(1);
  input.keyboardKey(key("A"), false);
  rig.f.frames(1);
  EXPECT_TRUE(input.keyHeld("left"));
  rig.f.object("UI/Panel").SetActive(true);
  input.keyboardKey(key("Left"), false);
  rig.f.frames(1);
  EXPECT_FALSE(input.keyHeld("left"));
  EXPECT_EQ(rig.take(), (Lines{"log walk down", "log pressed left", "log walk up"}));
}

TEST(MenuFocus, TheStickMovesTheFocusOncePerPush) {
  MenuRig rig;
  rig.f.object("UI/Panel").SetActive(true);
  Input& input = rig.f.engine().input();
  for (float x : {-0.9f, -0.6f, -0.4f, 0.2f, -0.8f, -0.9f, 0.f}) {
    input.padAxis(PadAxis::LeftX, x);
    rig.f.frames(1);
  }
  input.padButton(PadButton::A, true);
  input.padButton(PadButton::A, false);
  rig.f.frames(1);
  // The first push shows the focus; back under the let-go point and out again moves it.
  EXPECT_EQ(rig.take(), (Lines{"focus UI/Panel/B", "focus UI/Panel/A", "log click A"}));
}

TEST(Controls, TheNextKeyTakesTheCapturedActionAndIsStored) {
  MenuRig rig;
  Input& input = rig.f.engine().input();
  input.captureKeyFor("interact");
  input.padButton(PadButton::A, true);  // a gamepad button is not a key to bind
  input.padButton(PadButton::A, false);
  rig.f.frames(1);
  rig.press("4");  // the digits stay the keypad's: still waiting
  EXPECT_EQ(input.capturing(), "interact");
  input.keyboardKey(key("J"), true);
  input.keyboardKey(key("J"), false);
  rig.f.frames(1);
  EXPECT_EQ(input.capturing(), "");
  rig.press("J");
  rig.press("E");
  Lines all = rig.f.take();
  auto count = [&](const std::string& event) {
    return std::count_if(all.begin(), all.end(), [&](const std::string& line) {
      return line.size() >= event.size() &&
             line.compare(line.size() - event.size(), event.size(), event) == 0;
    });
  };
  EXPECT_EQ(count("pref Setting_Key_Interact " + std::to_string(key("J"))), 1);
  EXPECT_EQ(count("log pressed interact"), 2);  // the gamepad's A, then J; E does nothing now
  EXPECT_EQ(rig.f.engine().getPrefInt("Setting_Key_Interact"), key("J"));
  // Escape gives up: nothing changes, nothing is stored.
  input.captureKeyFor("left");
  rig.press("Escape");
  EXPECT_EQ(input.capturing(), "");
  EXPECT_EQ(input.bindings().keyFor("left"), key("A"));
  EXPECT_EQ(rig.f.engine().getPrefInt("Setting_Key_Left"), 0);
}

TEST(Controls, TheRunnerRefusesBadKeysAndGamepadCommandsWithTheReason) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("stairwell-controls-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "scene.json") << R"({ "objects": [ { "name": "Thing" } ] })";
  struct Case {
    const char* line;
    const char* reason;
  };
  for (const Case& c :
       {Case{"keyboard Nope", "no key named Nope"}, Case{"keyboard E sideways", "keyboard KEY down|up"},
        Case{"pad z", "no gamepad button named z"}, Case{"pad a twice", "pad BUTTON down|up"},
        Case{"pad axis leftx 2", "an axis value lies from -1 to 1: 2"},
        Case{"pad axis leftx nan", "an axis value lies from -1 to 1"},
        Case{"pad axis wheel 0", "no gamepad axis named wheel"},
        Case{"pad axis leftx", "wrong number of arguments for pad"}, Case{"menufocus now", "wrong number"}}) {
    RunOptions options;
    options.scenesDir = dir;
    std::ostringstream out, err;
    int code = runCommandScript(std::string("load 0\n") + c.line + "\n", options, out, err);
    EXPECT_EQ(code, kRunBadInput) << c.line;
    EXPECT_NE(err.str().find(c.reason), std::string::npos) << c.line << ": " << err.str();
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace sw
