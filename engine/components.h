#pragma once
// The engine's built-in components. Setters that a running scene can observe are traced.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/refs.h"
#include "engine/view.h"

namespace sw {

// Axis-aligned box trigger on its object; contacts need a Body2D on one side (or an ancestor).
class TriggerArea : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset;
  Box worldBox() const;  // offset and size scaled by the object's world scale
  void attached() override;
  int id = 0;  // stable per-scene identity, used to order contacts
};

class Body2D : public Component {
 public:
  bool kinematic = false;
};

class SpriteRenderer : public Component {
 public:
  const Sprite& sprite() const { return sprite_; }
  void setSprite(const Sprite& sprite);         // traced
  void setSpritePath(const std::string& path);  // the same, reusing the path's buffer
  void initSprite(const Sprite& sprite) { sprite_ = sprite; }
  Vec2 size{1, 1};  // world units
  Color color;
  int order = 0;  // sorting order: higher draws on top and is tapped first
  bool flipX = false;

 private:
  Sprite sprite_;
};

class SoundSource : public Component {
 public:
  SoundClip clip;
  float volume = 1;
  bool loop = false;
  bool playOnStart = false;
  bool music = false;  // played at the music volume (so is every source of the music manager)
  bool isMusic() const;
  void Play();  // restarts the clip from its start; traced as `play PATH CLIP`
  void Stop();
  bool isPlaying() const;
  void applyVolume();  // after a change of volume while it plays
  void attached() override;
  int id = 0;
};

class Camera : public Component {
 public:
  float size = kDefaultCameraSize;  // half the view's height in world units, more than 0
  // Stage data: a size of 0 or less would show nothing and is refused (FieldError).
  void setSize(float halfHeight);
  float getSize() const { return size; }
  ObjectRef follow;  // a camera rig's target, followed while the rig is the active one
  Vec3 followOffset{0, 0, -10};
  // A rig is not drawn through: it lends its place to the main camera while it is the live rig
  // (the most recently activated active one). See Scene::liveRig.
  bool rig = false;
};

// Screen-space UI root of the reference screen's pixels (engine/view.h).
class Canvas : public Component {};

class Rect : public Component {
 public:
  Vec2 pos;  // centre relative to the parent rect's centre, y up, pixels
  Vec2 size{100, 100};
  // Screen box in reference pixels (y down from the top-left corner).
  Box screenBox() const;
  bool underCanvas() const;
};

class Image : public Component {
 public:
  const Sprite& sprite() const { return sprite_; }
  void setSprite(const Sprite& sprite);         // traced
  void setSpritePath(const std::string& path);  // the same, reusing the path's buffer
  void initSprite(const Sprite& sprite) { sprite_ = sprite; }
  Color color;
  bool raycastTarget = true;

 private:
  Sprite sprite_;
};

class TextBase : public Component {
 public:
  // A text is a few lines of a panel (the longest shipped one is under 200 bytes): one past
  // this is stage data gone wrong or typing that never stops, and would take memory without
  // bound to draw.
  static constexpr size_t kMaxTextBytes = 2048;
  static bool fits(const std::string& text) { return text.size() <= kMaxTextBytes; }

  const std::string& text() const { return text_; }
  // Traced as `text PATH TEXT`. A text that does not fit is a FieldError (a load error of the
  // scene, an engine error of a script), and the old text stays.
  void setText(const std::string& text);
  float fontSize = 32;
  Color color;
  std::string align = "center";  // left, center, right

 private:
  std::string text_;
};

class Text : public TextBase {};
class TextMesh : public TextBase {};

class Slider : public Component {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;  // false: a gauge the player reads but cannot drag
  float value() const { return value_; }
  void setValue(float v);  // kept within [min, max] (and rounded for whole numbers)
  void initValue(float v) { value_ = v; }

 private:
  float value_ = 0;
};

class InputField : public TextBase {
 public:
  bool focused = false;
};

// A panel that stops the game while it is shown: no physics, scripts, routines, delayed calls or
// animation outside it, no world taps, and only the buttons inside it answer. Scripts and
// animators inside a shown panel go on (with no game time passing), so its controls work.
class PausePanel : public Component {
 public:
  bool openOnFocusLoss = false;  // shown when the game's window loses the focus
};

// A call bound to a button or an animation event: `Script.op` on the target, with one argument.
struct Binding {
  ObjectRef target;
  std::string call;  // "Script.op", or "GameObject.SetActive"
  nlohmann::json arg;
};

class Button : public Component {
 public:
  std::vector<Binding> onClick, onPress, onRelease;
  std::string key;        // a key that presses and releases the button while it is shown
  bool focusable = true;  // false: menu navigation passes it by (controls its key already presses)
  bool cancel = false;    // the cancel action (Backspace, gamepad B) presses it while in reach
  bool pressed = false;
};

}  // namespace sw
