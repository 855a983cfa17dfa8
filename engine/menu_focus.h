#pragma once
// Menus and panels without a pointer: while any button a finger could press is shown, the
// direction actions move a focus between those buttons, confirm presses the focused one and
// cancel presses the panel's cancel button. A button counts when a finger on its centre would
// press it (so whatever a panel covers is out of reach) and it is not marked `focusable: false`
// (the on-screen walk and climb buttons, which their keys already press).
#include <string>
#include <string_view>

#include "engine/math.h"

namespace sw {

class Button;
class Engine;
class Scene;

class MenuFocus {
 public:
  // Whether the menu takes ACTION now: confirm and cancel while any button is in reach, the
  // directions while two are (with one there is nowhere to move, and the arrows still walk
  // beside a panel of one button, as the on-screen ones do).
  bool takes(Scene& scene, std::string_view action) const;
  // An action going down or up while the menu is active.
  void actionDown(Engine& engine, Scene& scene, std::string_view action);
  void actionUp(Engine& engine, Scene& scene, std::string_view action);

  // The focused button while the focus is shown and the button still in reach, else null: what
  // the window rings. The ring shows once a key or the gamepad moves in a menu and goes away when
  // the pointer is used.
  Button* shownFocus(Scene& scene) const;
  void hide() { visible_ = false; }
  void sceneChanged();

 private:
  Button* current(Scene& scene) const;  // the focused button if still in reach
  Button* defaultButton(Scene& scene) const;
  void focus(Engine& engine, Button* button);
  void move(Engine& engine, Scene& scene, Vec2 direction);

  Button* focused_ = nullptr;
  Button* pressed_ = nullptr;  // the button confirm pressed, released when confirm is let go
  std::string pressedBy_;      // the action that pressed it
  bool visible_ = false;
};

// Whether a finger on the centre of BUTTON's rect would press it, and it may take the focus.
bool inMenuReach(Scene& scene, const Button& button);

}  // namespace sw
