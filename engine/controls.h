#pragma once
// Keyboard keys and gamepad controls, and the bindings that turn them into the game's actions
// ("left", "interact", "4", ...). The window and the command runner hand in the same physical
// events, so what a player presses and what a test presses take one path.
//
// Keys are numbered by their USB HID usage (the numbering keyboards report and SDL's scancodes
// follow): a key is a place on the keyboard, so WASD stays under the left hand on any layout.
// Bindings the player changed are stored as preferences `Setting_Key_NAME` (the key's number);
// a missing or unknown number means the default.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

class PreferenceStore;

// A key by its HID usage number, with the name the runner and the bindings panel use for it
// ("E", "Left", "Keypad4", "Enter"). Unknown names and numbers give nothing.
std::optional<int> keyCodeByName(std::string_view name);
std::string keyName(int code);  // "" for a key without a name

// Whether a key may take a bindable action: a named key other than Escape, Enter, Backspace and
// the digits.
bool keyCanBeBound(int code);

// Gamepad buttons and sticks as the game sees them (SDL's game controller names).
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
std::optional<PadButton> padButtonByName(std::string_view name);  // "a", "dpleft", "start", ...
std::optional<PadAxis> padAxisByName(std::string_view name);      // "leftx", "lefty", ...
const char* padButtonName(PadButton button);
const char* padAxisName(PadAxis axis);

// Stick travel (of 1) that counts as a push, and the travel back under which it is let go; the gap
// keeps a stick resting near the threshold from chattering.
inline constexpr float kStickPush = 0.5f;
inline constexpr float kStickLetGo = 0.35f;

// One action the player may move to another key.
struct BindableAction {
  const char* action;   // the game's name ("left")
  const char* setting;  // the preference key ("Setting_Key_Left")
  const char* label;    // what the bindings panel calls it
  int defaultKey;       // HID usage
};
const std::vector<BindableAction>& bindableActions();

class KeyBindings {
 public:
  KeyBindings();
  // Reads the stored bindings (missing, unknown or doubled keys fall back to the defaults).
  void load(const PreferenceStore& prefs);
  // The action a key gives now: a bindable action's key first, then the fixed keys (arrows,
  // Enter, Escape, Backspace, the digits), else nothing.
  std::optional<std::string_view> actionForKey(int code) const;
  static std::optional<std::string_view> actionForPadButton(PadButton button);
  // The key a bindable action has now, or nothing for an action that cannot be bound.
  std::optional<int> keyFor(std::string_view action) const;
  // Binds KEY to ACTION; an action that had KEY takes ACTION's old key, so no key does two things.
  // Returns the bindings whose key changed (at most two), for storing. Escape, Enter, Backspace
  // and the digits cannot be bound: they stay the back key, the menus' keys and the keypad's.
  std::vector<std::string_view> bind(std::string_view action, int key);
  void resetToDefaults();

 private:
  std::vector<int> keys_;  // by bindableActions() index
};

}  // namespace sw
