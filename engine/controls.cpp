/*
 * Turns key and gamepad codes into names and back, and into the action names that keyboard and pad
 * share. The lookups search constant tables linearly. KeyBindings keeps one key code for each
 * entry of bindableActions(), matched by index, with 0 for an action that has no key. A pressed
 * key is looked up among these bindings first and among the fixed keys second, while pad buttons
 * have a mapping of their own that no binding changes. Loading and rebinding both keep two actions
 * from sharing a key.
 */
#include "engine/controls.h"

#include <algorithm>

#include "os/preferences.h"

namespace sw {

namespace {

struct NamedKey {
  const char* name;
  int code;
};

// HID usages (keyboard page) of the keys the game knows by name. The digits run 1 … 9, 0 from
// kKey1 and from kKeypad1.
constexpr int kKeyA = 4, kKey1 = 30, kEnter = 40, kEscape = 41, kBackspace = 42, kTab = 43, kSpace = 44,
              kF1 = 58, kRight = 79, kLeft = 80, kDown = 81, kUp = 82, kKeypadEnter = 88, kKeypad1 = 89,
              kAppBack = 270;

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// Each code appears once, which lets keyName and keyCodeByName undo each other.
const std::vector<NamedKey>& namedKeys() {
  static const std::vector<NamedKey> all = [] {
    std::vector<NamedKey> keys;
    static const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                          "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    for (int i = 0; i < 26; ++i) keys.push_back({letters[i], kKeyA + i});
    static const char* const digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    for (int i = 0; i < 10; ++i) keys.push_back({digits[i], kKey1 + i});
    static const char* const pad[] = {"Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5",
                                      "Keypad6", "Keypad7", "Keypad8", "Keypad9", "Keypad0"};
    for (int i = 0; i < 10; ++i) keys.push_back({pad[i], kKeypad1 + i});
    static const char* const functions[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                            "F7", "F8", "F9", "F10", "F11", "F12"};
    // Runs of keys have consecutive codes, so the place in the list is the offset: F12 is 58 + 11
    // = 69.
    for (int i = 0; i < 12; ++i) keys.push_back({functions[i], kF1 + i});
    const NamedKey rest[] = {{"Enter", kEnter},  {"Escape", kEscape}, {"Backspace", kBackspace},
                             {"Tab", kTab},      {"Space", kSpace},   {"Minus", 45},
                             {"Equals", 46},     {"LeftBracket", 47}, {"RightBracket", 48},
                             {"Backslash", 49},  {"Semicolon", 51},   {"Quote", 52},
                             {"Grave", 53},      {"Comma", 54},       {"Period", 55},
                             {"Slash", 56},      {"Insert", 73},      {"Home", 74},
                             {"PageUp", 75},     {"Delete", 76},      {"End", 77},
                             {"PageDown", 78},   {"Right", kRight},   {"Left", kLeft},
                             {"Down", kDown},    {"Up", kUp},         {"KeypadEnter", kKeypadEnter},
                             {"LeftCtrl", 224},  {"LeftShift", 225},  {"LeftAlt", 226},
                             {"RightCtrl", 228}, {"RightShift", 229}, {"RightAlt", 230},
                             {"Back", kAppBack}};
    keys.insert(keys.end(), std::begin(rest), std::end(rest));
    return keys;
  }();
  return all;
}

// Keys that always do the same, whatever the bindings say (unless a binding takes them first).
struct FixedKey {
  int code;
  const char* action;
};
// Several keys may share an action here: both Enter keys give "enter", and a digit gives its own
// name from the top row and the keypad, so "7" comes from 36 and 95.
const std::vector<FixedKey>& fixedKeys() {
  static const std::vector<FixedKey> all = [] {
    std::vector<FixedKey> keys = {{kLeft, "left"},   {kRight, "right"},  {kUp, "up"},
                                  {kDown, "down"},   {kEnter, "enter"},  {kKeypadEnter, "enter"},
                                  {kEscape, "back"}, {kAppBack, "back"}, {kBackspace, "cancel"}};
    static const char* const digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    for (int i = 0; i < 10; ++i) {
      keys.push_back({kKey1 + i, digits[i]});
      keys.push_back({kKeypad1 + i, digits[i]});
    }
    return keys;
  }();
  return all;
}

// The position of a name is the numeric value of its PadButton, and both lookups cast between the
// two. Keep this list in the order of the enum.
constexpr const char* kPadButtonNames[] = {"a",
                                           "b",
                                           "x",
                                           "y",
                                           "back",
                                           "guide",
                                           "start",
                                           "leftstick",
                                           "rightstick",
                                           "leftshoulder",
                                           "rightshoulder",
                                           "dpup",
                                           "dpdown",
                                           "dpleft",
                                           "dpright"};
constexpr const char* kPadAxisNames[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
// These checks catch a missing or extra name, but not two names that changed places.
static_assert(std::size(kPadButtonNames) == size_t(PadButton::Count));
static_assert(std::size(kPadAxisNames) == size_t(PadAxis::Count));

}  // namespace

// Escape, Enter, Backspace and the digits keep their meaning whatever is bound (the back key, the
// menus' confirm and cancel, the keypad); the arrows may be taken, since A D W S walk as well.
bool keyCanBeBound(int code) {
  // Code 0 has no name, so this also keeps the "no key" mark from being bound as a key.
  if (keyName(code).empty()) return false;
  // The arrows are fixed keys as well, so they must be let through before the loop below refuses
  // them.
  if (code == kLeft || code == kRight || code == kUp || code == kDown) return true;
  for (const FixedKey& k : fixedKeys())
    if (k.code == code) return false;
  return true;
}

// The match is exact, case included: "Tab" is found, "tab" is not.
std::optional<int> keyCodeByName(std::string_view name) {
  for (const NamedKey& k : namedKeys())
    if (name == k.name) return k.code;
  return std::nullopt;
}

std::string keyName(int code) {
  for (const NamedKey& k : namedKeys())
    if (k.code == code) return k.name;
  return "";
}

std::optional<PadButton> padButtonByName(std::string_view name) {
  for (size_t i = 0; i < std::size(kPadButtonNames); ++i)
    if (name == kPadButtonNames[i]) return PadButton(i);
  return std::nullopt;
}

const char* padButtonName(PadButton button) {
  // The unsigned cast turns a negative value into a huge one, so a single comparison guards both
  // ends of the table.
  return size_t(button) < std::size(kPadButtonNames) ? kPadButtonNames[size_t(button)] : "";
}

const char* padAxisName(PadAxis axis) {
  return size_t(axis) < std::size(kPadAxisNames) ? kPadAxisNames[size_t(axis)] : "";
}

std::optional<PadAxis> padAxisByName(std::string_view name) {
  for (size_t i = 0; i < std::size(kPadAxisNames); ++i)
    if (name == kPadAxisNames[i]) return PadAxis(i);
  return std::nullopt;
}

// The order matters twice: it is the index into keys_, and when loaded settings clash the earlier
// action keeps the key. Letter codes are offsets from A, so D is 4 + 3 = 7. Each default must be a
// key that keyCanBeBound accepts and that no other action has.
const std::vector<BindableAction>& bindableActions() {
  static const std::vector<BindableAction> all = {
      {"left", "Setting_Key_Left", "왼쪽으로 걷기", kKeyA + ('A' - 'A')},
      {"right", "Setting_Key_Right", "오른쪽으로 걷기", kKeyA + ('D' - 'A')},
      {"up", "Setting_Key_Up", "오르기", kKeyA + ('W' - 'A')},
      {"down", "Setting_Key_Down", "내려가기", kKeyA + ('S' - 'A')},
      {"interact", "Setting_Key_Interact", "살펴보기 · 쓰기", kKeyA + ('E' - 'A')},
      {"item", "Setting_Key_Item", "아이템 고르기", kKeyA + ('Q' - 'A')},
      {"space", "Setting_Key_Strike", "내려치기", kSpace},
      {"tab", "Setting_Key_Switch", "인물 바꾸기", kTab},
      {"hint", "Setting_Key_Hint", "힌트", kKeyA + ('H' - 'A')},
      {"follow", "Setting_Key_Follow", "민준 따라오기 · 기다리기", kKeyA + ('R' - 'A')},
  };
  return all;
}

KeyBindings::KeyBindings() { resetToDefaults(); }

void KeyBindings::resetToDefaults() {
  keys_.clear();
  for (const BindableAction& a : bindableActions()) keys_.push_back(a.defaultKey);
}

void KeyBindings::load(const PreferenceStore& prefs) {
  // Starting from the defaults means that a setting refused below simply leaves its action on the
  // default key.
  resetToDefaults();
  const auto& actions = bindableActions();
  for (size_t i = 0; i < actions.size(); ++i) {
    int stored = prefs.getInt(actions[i].setting);
    if (!keyCanBeBound(stored)) continue;
    keys_[i] = stored;
  }
  // A file edited by hand may give two actions one key: the later ones go back to their defaults
  // (and a default taken that way leaves the action without a key rather than doubling it).
  for (size_t i = 0; i < keys_.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (keys_[j] == keys_[i]) {
        // If left and right are both stored as B (5), left keeps it and right returns to D (7).
        keys_[i] = actions[i].defaultKey;
        // The count covers the whole list, later actions included. With left stored as D and right
        // on its default D, right finds 7 twice and ends with 0.
        if (std::count(keys_.begin(), keys_.end(), keys_[i]) > 1) keys_[i] = 0;
        // One repair is enough, as the key is now either unique or 0.
        break;
      }
}

// A binding hides the fixed meaning of its key: the left arrow gives "left" until it is bound to,
// say, "space", and then gives only that. Code 0 is kept from matching an action without a key.
std::optional<std::string_view> KeyBindings::actionForKey(int code) const {
  const auto& actions = bindableActions();
  for (size_t i = 0; i < actions.size(); ++i)
    if (keys_[i] == code && code != 0) return actions[i].action;
  for (const FixedKey& k : fixedKeys())
    if (k.code == code) return k.action;
  return std::nullopt;
}

// Buttons not listed, such as the guide button, give nothing. Some results, such as "cancel" and
// "item_previous", are not bindable actions, so keyFor knows no key for them.
std::optional<std::string_view> KeyBindings::actionForPadButton(PadButton button) {
  switch (button) {
    case PadButton::DpadLeft:
      return "left";
    case PadButton::DpadRight:
      return "right";
    case PadButton::DpadUp:
      return "up";
    case PadButton::DpadDown:
      return "down";
    case PadButton::A:
      return "interact";
    case PadButton::B:
      return "cancel";
    case PadButton::X:
      return "space";
    case PadButton::Y:
      return "tab";
    case PadButton::RightShoulder:
      return "item";
    case PadButton::LeftShoulder:
      return "item_previous";
    case PadButton::Start:
      return "back";
    case PadButton::Back:
      return "hint";
    case PadButton::LeftStick:
      return "follow";
    default:
      return std::nullopt;
  }
}

// An empty result means that the action is not bindable, as with "enter". A bindable action that
// has lost its key gives 0 instead, so callers must tell the two apart.
std::optional<int> KeyBindings::keyFor(std::string_view action) const {
  const auto& actions = bindableActions();
  for (size_t i = 0; i < actions.size(); ++i)
    if (action == actions[i].action) return keys_[i];
  return std::nullopt;
}

// Returns the actions whose keys changed, the requested one first, or an empty list if the action
// is unknown, the key may not be bound or it is already set. Only keys_ changes; nothing is
// written to the preferences.
std::vector<std::string_view> KeyBindings::bind(std::string_view action, int key) {
  const auto& actions = bindableActions();
  auto self = std::find_if(actions.begin(), actions.end(),
                           [&](const BindableAction& a) { return action == a.action; });
  if (self == actions.end() || !keyCanBeBound(key)) return {};
  size_t index = size_t(self - actions.begin());
  if (keys_[index] == key) return {};
  std::vector<std::string_view> changed{actions[index].action};
  for (size_t i = 0; i < actions.size(); ++i)
    if (i != index && keys_[i] == key) {
      // The previous holder takes this action's old key, so the two swap and no key is doubled:
      // binding left (4) to D (7) moves right to 4. If this action had no key, the other one is
      // left with 0. The old key must be handed over before it is overwritten below.
      keys_[i] = keys_[index];
      changed.push_back(actions[i].action);
    }
  keys_[index] = key;
  return changed;
}

}  // namespace sw
