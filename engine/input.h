#pragma once
// Pointer and keys. Events are queued by the window or the command runner and dispatched in
// the input phase of the next frame: UI buttons first, then world taps, drags and releases.
#include <deque>
#include <map>
#include <set>
#include <string>

#include "engine/math.h"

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
  void pointerMove(Vec2 screen);
  void pointerDown();
  void pointerUp();
  void key(const std::string& name, bool down);  // a gamepad's buttons come through here too
  // What the player types into a field and where they drag a slider: both take effect at once
  // (the window's own editing and dragging), and are recorded like the rest.
  void type(InputField& field, std::string text);
  void slide(Slider& slider, float value);
  // Every input from now on is also recorded there (null: none). A new kind of input gets a
  // method here that records the runner command doing the same (docs/recording.md).
  void recordTo(Recorder* recorder) { recorder_ = recorder; }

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
  enum class Kind { Move, Down, Up, KeyDown, KeyUp };
  struct Event {
    Kind kind;
    Vec2 screen;
    std::string key;
  };
  void down(Engine& engine, Scene& scene);
  void up(Engine& engine, Scene& scene);
  void focusInputField(Scene& scene);
  void keyDown(Engine& engine, Scene& scene, const std::string& name);
  void keyUp(Engine& engine, Scene& scene, const std::string& name);

  std::deque<Event> events_;
  Recorder* recorder_ = nullptr;
  Vec2 pointer_{360, 640};
  bool down_ = false;
  bool downThisFrame_ = false;
  Button* pressedButton_ = nullptr;
  // The button each held key pressed: holding one key while another comes and goes must still
  // release the first one's button when its key is let go.
  std::map<std::string, Button*> keyButtons_;
  GameObject* dragged_ = nullptr;
  std::set<std::string> pressed_, held_;
};

// The topmost active object with an enabled trigger area at a world point, or null.
GameObject* objectAt(Scene& scene, Vec3 world);
// The topmost shown button under a screen point, or null.
Button* buttonAt(Scene& scene, Vec2 screen);
// Whether a screen point is over a shown UI element (an image, a button, a slider or an input field).
bool overUI(Scene& scene, Vec2 screen);

}  // namespace sw
