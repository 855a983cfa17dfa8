#pragma once
// Pointer and keys. Events are queued by the window or the command runner and dispatched in
// the input phase of the next frame: UI buttons first, then world taps, drags and releases.
//
// Several pointers can be down at once (the fingers on a touch screen): each has its own
// position, pressed button and dragged object, so a walk button held by one finger stays held
// while another taps. Pointer 0 is the mouse and the command runner's pointer. pointer() is
// where the pointer of the event being dispatched is (after dispatch, the last one handled), so
// a tap's callbacks see the finger that tapped.
#include <array>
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
class InputField;
class Recorder;
class Slider;

class Input {
 public:
  // Screen positions are in reference pixels (720 × 1280, y down from the top-left).
  // IDs outside 0 … kMaxPointers - 1 are ignored. Pointer 0 is the mouse and the runner's; only
  // it is recorded (the desktop has no other).
  static constexpr int kMaxPointers = 10;
  void pointerMove(Vec2 screen, int id = 0);
  void pointerDown(int id = 0);
  void pointerUp(int id = 0);
  // An action by the game's name ("left", "back"), past the bindings and the menu focus.
  void key(const std::string& name, bool down);
  // Physical controls: through the bindings, and to the menu focus while a menu is shown;
  // recorded as the runner's `keyboard` and `pad` commands.
  void keyboardKey(int code, bool down);
  void padButton(PadButton button, bool down);
  void padAxis(PadAxis axis, float value);
  // The finger of the interact key (player/InteractKey.h): its own pointer, never recorded (the
  // key that moved it is), so a replay does not tap twice.
  static constexpr int kKeyFinger = kMaxPointers - 1;
  // A touch of pointer ID that reaches only the world where it is: no button, no input field,
  // and the focus ring stays.
  void worldDown(int id);
  // What the player types into a field and where they drag a slider: both take effect at once
  // (the window's own editing and dragging), and are recorded like the rest.
  void type(InputField& field, std::string text);
  void slide(Slider& slider, float value);
  // Every input from now on is also recorded there (null: none). A new kind of input gets a
  // method here that records the runner command doing the same (docs/recording.md).
  void recordTo(Recorder* recorder) { recorder_ = recorder; }

  KeyBindings& bindings() { return bindings_; }
  const KeyBindings& bindings() const { return bindings_; }
  // The next key pressed is bound to ACTION (and stored) instead of doing anything; Escape gives
  // up. Empty: no capture.
  void captureKeyFor(std::string action) { capturing_ = std::move(action); }
  const std::string& capturing() const { return capturing_; }
  MenuFocus& menuFocus() { return focus_; }

  Vec2 pointer() const { return pointer_; }  // where the pointer is now (after dispatch)
  Vec2 queuedPointer() const;                // where it will be once the queue is dispatched
  bool pointerIsDown() const;                // any pointer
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
    int pointer;
    int code = 0;     // Physical: a key's HID usage or kPadButtonIds + button; Axis: the axis
    float value = 0;  // Physical: 1 down, 0 up; Axis: the stick's travel, -1 to 1
  };
  static constexpr int kPadButtonIds = 10000;
  static constexpr int kPadAxisIds = 20000;  // + axis × 2 + (1 when pushed towards +)
  struct Pointer {
    Vec2 at{360, 640};
    bool down = false;
    Button* pressedButton = nullptr;
    GameObject* dragged = nullptr;
  };
  void queue(Event e) {
    if (e.pointer >= 0 && e.pointer < kMaxPointers) events_.push_back(std::move(e));
  }
  void down(Engine& engine, Scene& scene, Pointer& p, bool worldOnly);
  void up(Engine& engine, Scene& scene, Pointer& p);
  bool heldByAnother(const Button* b, const Pointer& p) const;
  void focusInputField(Scene& scene);
  void keyDown(Engine& engine, Scene& scene, const std::string& name);
  void keyUp(Engine& engine, Scene& scene, const std::string& name);
  void physical(Engine& engine, Scene& scene, int id, bool down);
  void axis(Engine& engine, Scene& scene, PadAxis axis, float value);
  void start(Engine& engine, Scene& scene, int id, const std::string& action);
  void actionDown(Engine& engine, Scene& scene, const std::string& action);
  void actionUp(Engine& engine, Scene& scene, const std::string& action);
  void bindCaptured(Engine& engine, int code);

  std::deque<Event> events_;
  Recorder* recorder_ = nullptr;
  Vec2 pointer_{360, 640};
  std::array<Pointer, kMaxPointers> pointers_;
  // The button each held key pressed: holding one key while another comes and goes must still
  // release the first one's button when its key is let go.
  std::map<std::string, Button*> keyButtons_;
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
// Where a finger touches OBJECT: the centre of its UI rect, else of its trigger area, else its
// position, in reference pixels.
Vec2 screenCentreOf(const Engine& engine, const GameObject& object);
// Whether a screen point is over a shown UI element (an image, a button, a slider or an input field).
bool overUI(Scene& scene, Vec2 screen);

}  // namespace sw
