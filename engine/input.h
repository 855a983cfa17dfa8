#pragma once
// Pointer and keys. Events are queued by the window or the command runner and dispatched in
// the input phase of the next frame: UI buttons first, then world taps, drags and releases.
#include <deque>
#include <map>
#include <set>
#include <string>

#include "engine/controls.h"
#include "engine/math.h"
#include "engine/menu_focus.h"

namespace sw {

class Engine;
class Scene;
class GameObject;
class Button;

class Input {
 public:
  // Screen positions are in reference pixels (720 × 1280, y down from the top-left).
  void pointerMove(Vec2 screen) { events_.push_back({Kind::Move, screen, {}}); }
  void pointerDown() { events_.push_back({Kind::Down, {}, {}}); }
  void pointerUp() { events_.push_back({Kind::Up, {}, {}}); }
  // An action by the game's name ("left", "back"), past the bindings and the menu focus.
  void key(const std::string& name, bool down) {
    events_.push_back({down ? Kind::KeyDown : Kind::KeyUp, {}, name});
  }
  // Physical controls: through the bindings, and to the menu focus while a menu is shown.
  void keyboardKey(int code, bool down) {
    events_.push_back({Kind::Physical, {}, {}, code, down ? 1.f : 0.f});
  }
  void padButton(PadButton button, bool down) {
    events_.push_back({Kind::Physical, {}, {}, kPadButtonIds + int(button), down ? 1.f : 0.f});
  }
  void padAxis(PadAxis axis, float value) { events_.push_back({Kind::Axis, {}, {}, int(axis), value}); }
  // A finger that touches only the world where the pointer is: no button, no input field, and
  // the focus ring stays (the interact key's taps and drags).
  void worldDown() { events_.push_back({Kind::WorldDown, {}, {}}); }

  KeyBindings& bindings() { return bindings_; }
  const KeyBindings& bindings() const { return bindings_; }
  // The next key pressed is bound to ACTION (and stored) instead of doing anything; Escape gives
  // up. Empty: no capture.
  void captureKeyFor(std::string action) { capturing_ = std::move(action); }
  const std::string& capturing() const { return capturing_; }
  MenuFocus& menuFocus() { return focus_; }

  Vec2 pointer() const { return pointer_; }  // where the pointer is now (after dispatch)
  Vec2 queuedPointer() const;                // where it will be once the queue is dispatched
  bool pointerIsDown() const { return down_; }
  bool keyPressed(const std::string& name) const { return pressed_.count(name) > 0; }
  bool keyHeld(const std::string& name) const { return held_.count(name) > 0; }

  // The input phase of a frame.
  void dispatch(Engine& engine, Scene& scene);
  // A new scene: nothing of the old one stays pressed or dragged.
  void sceneChanged();
  void beginFrame() { pressed_.clear(); }

 private:
  enum class Kind { Move, Down, Up, KeyDown, KeyUp, Physical, Axis, WorldDown };
  struct Event {
    Kind kind;
    Vec2 screen;
    std::string key;
    int code = 0;     // Physical: a key's HID usage or kPadButtonIds + button; Axis: the axis
    float value = 0;  // Physical: 1 down, 0 up; Axis: the stick's travel, -1 to 1
  };
  static constexpr int kPadButtonIds = 10000;
  static constexpr int kPadAxisIds = 20000;  // + axis × 2 + (1 when pushed towards +)
  void physical(Engine& engine, Scene& scene, int id, bool down);
  void axis(Engine& engine, Scene& scene, PadAxis axis, float value);
  void start(Engine& engine, Scene& scene, int id, const std::string& action);
  void actionDown(Engine& engine, Scene& scene, const std::string& action);
  void actionUp(Engine& engine, Scene& scene, const std::string& action);
  void bindCaptured(Engine& engine, int code);
  void down(Engine& engine, Scene& scene, bool worldOnly);
  void up(Engine& engine, Scene& scene);
  void focusInputField(Scene& scene);
  void keyDown(Engine& engine, Scene& scene, const std::string& name);
  void keyUp(Engine& engine, Scene& scene, const std::string& name);

  std::deque<Event> events_;
  Vec2 pointer_{360, 640};
  bool down_ = false;
  bool downThisFrame_ = false;
  Button* pressedButton_ = nullptr;
  // The button each held key pressed: holding one key while another comes and goes must still
  // release the first one's button when its key is let go.
  std::map<std::string, Button*> keyButtons_;
  GameObject* dragged_ = nullptr;
  std::set<std::string> pressed_, held_;

  KeyBindings bindings_;
  MenuFocus focus_;
  std::string capturing_;
  // What each physical control that is down started: its action, and whether the menu took it,
  // so its release ends that and nothing else (a panel that opens meanwhile changes nothing).
  struct Held {
    std::string action;
    bool menu = false;
  };
  std::map<int, Held> physicalHeld_;
  std::map<std::string, int> actionHolds_;  // physical controls holding each action
  std::map<int, int> stickSide_;            // by axis: -1, 0 or 1
};

// The topmost active object with an enabled trigger area at a world point, or null.
GameObject* objectAt(Scene& scene, Vec3 world);
// The topmost shown button under a screen point, or null.
Button* buttonAt(Scene& scene, Vec2 screen);
// Whether a screen point is over a shown UI element (an image, a button, a slider or an input field).
bool overUI(Scene& scene, Vec2 screen);

}  // namespace sw
