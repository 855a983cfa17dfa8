#pragma once
// The page's pointers and keys, as the engine takes them. Each finger is a pointer of its own
// (the engine's pointer ids 0 … 9; the mouse is 0), so a walk button held by one finger stays
// held while another taps. A press on a slider drags it with that finger until it lifts. While
// an advert holds the screen only its skip button (and the back key) answers.
#include <array>
#include <string>

#include "engine/math.h"

namespace sw {

class Engine;
class ScreenOverlay;
class Slider;

class WebInput {
 public:
  enum class PointerKind { Move = 0, Down = 1, Up = 2 };

  void setOverlay(ScreenOverlay* overlay) { overlay_ = overlay; }
  void pointer(Engine& engine, PointerKind kind, int id, Vec2 at);
  void key(Engine& engine, const std::string& name, bool down);
  void typed(Engine& engine, const std::string& text);
  void backspace(Engine& engine);
  void composing(const std::string& text) { composition_ = text; }
  const std::string& composition() const { return composition_; }
  // Once a frame: the page's text box follows the focused input field.
  void followFocus(Engine& engine);

 private:
  struct Drag {
    Slider* slider = nullptr;
    int scene = -1;
  };
  std::array<Drag, 10> drags_;
  ScreenOverlay* overlay_ = nullptr;
  std::string composition_;
  const void* typingIn_ = nullptr;
};

}  // namespace sw
