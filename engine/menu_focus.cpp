/*
 * Lets directions, Enter and cancel work a menu's buttons without a pointer. Input asks takes() as
 * a control goes down and, on a yes, sends the action to actionDown and its release to actionUp.
 * Directions move a remembered focus, while the other actions press a button that is held until
 * the same action ends. Reach is worked out from the scene on each call, so a focused button that
 * gets hidden or covered stops counting at once.
 */
#include "engine/menu_focus.h"

#include <cmath>
#include <limits>

#include "engine/button_press.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace sw {

namespace {

Vec2 centreOf(const Button& button) {
  Box b = button.gameObject().component<Rect>().screenBox();
  return {(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2};
}

// Calls F on every button in reach, in scene order (parents before children).
template <class F>
void forEachInReach(Scene& scene, F&& f) {
  for (Rect* r : scene.rects()) {
    Button* b = r->gameObject().tryComponent<Button>();
    if (b && inMenuReach(scene, *b)) f(*b);
  }
}

}  // namespace

// The hit test at the button's own centre decides: a button covered there by a panel or image is
// out of reach, just as it is for a finger.
bool inMenuReach(Scene& scene, const Button& button) {
  if (!button.focusable || !shownComponent(button)) return false;
  const Rect* rect = button.gameObject().tryComponent<Rect>();
  if (!rect || !rect->underCanvas()) return false;
  return buttonAt(scene, centreOf(button)) == &button;
}

// A direction needs two buttons in reach, as one leaves nowhere to go. With a single button,
// "left" stays with the game while "enter" goes to the menu.
bool MenuFocus::takes(Scene& scene, std::string_view action) const {
  const bool direction = action == "left" || action == "right" || action == "up" || action == "down";
  if (!direction && action != "enter" && action != "interact" && action != "cancel") return false;
  int inReach = 0;
  for (Rect* r : scene.rects()) {
    Button* b = r->gameObject().tryComponent<Button>();
    if (b && inMenuReach(scene, *b) && ++inReach >= (direction ? 2 : 1)) return true;
  }
  return false;
}

// An unreachable focused_ is not cleared, so the focus returns with its button.
Button* MenuFocus::current(Scene& scene) const {
  // Objects live as long as their scene, and sceneChanged() forgets the focus with it.
  return focused_ && inMenuReach(scene, *focused_) ? focused_ : nullptr;
}

Button* MenuFocus::shownFocus(Scene& scene) const { return visible_ ? current(scene) : nullptr; }

// The button a panel wants pressed by Enter (its own key), else the first one in reach.
Button* MenuFocus::defaultButton(Scene& scene) const {
  Button* first = nullptr;
  Button* enter = nullptr;
  forEachInReach(scene, [&](Button& b) {
    if (!first) first = &b;
    if (!enter && b.key == "enter") enter = &b;
  });
  return enter ? enter : first;
}

void MenuFocus::focus(Engine& engine, Button* button) {
  bool changed = button != focused_ || !visible_;
  focused_ = button;
  visible_ = button != nullptr;
  if (changed && button && engine.tracing()) engine.trace("focus " + button->gameObject().path());
}

// The nearest button whose centre lies ahead in DIRECTION; sideways distance counts double, so
// the focus keeps to its row or column.
void MenuFocus::move(Engine& engine, Scene& scene, Vec2 direction) {
  Button* from = current(scene);
  // With no focus showing, the first direction only reveals it; the next one moves.
  if (!from || !visible_) return focus(engine, from ? from : defaultButton(scene));
  Vec2 origin = centreOf(*from);
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  forEachInReach(scene, [&](Button& b) {
    if (&b == from) return;
    Vec2 c = centreOf(b);
    // From (100, 100) going right, a button at (200, 130) has ahead 100 and side 30, so it scores
    // 160; one at (250, 100) scores 150 and wins.
    float ahead = (c.x - origin.x) * direction.x + (c.y - origin.y) * direction.y;
    float side = std::fabs((c.x - origin.x) * direction.y - (c.y - origin.y) * direction.x);
    if (ahead <= 1) return;
    float score = ahead + 2 * side;
    if (score < bestScore) {
      bestScore = score;
      best = &b;
    }
  });
  // With nothing ahead the focus stays put; it does not wrap round.
  if (best) focus(engine, best);
}

void MenuFocus::actionDown(Engine& engine, Scene& scene, std::string_view action) {
  if (action == "left") return move(engine, scene, {-1, 0});
  if (action == "right") return move(engine, scene, {1, 0});
  if (action == "up") return move(engine, scene, {0, -1});
  if (action == "down") return move(engine, scene, {0, 1});
  Button* target = nullptr;
  if (action == "cancel") {
    forEachInReach(scene, [&](Button& b) {
      if (!target && b.cancel) target = &b;
    });
  } else {
    target = current(scene);
    if (!target) target = defaultButton(scene);
    focus(engine, target);
  }
  // One press at a time: a second action may move the focus but presses nothing, and actionUp
  // ignores its release.
  if (!target || pressed_) return;
  pressed_ = target;
  pressedBy_ = action;
  pressButton(engine, *target);
}

void MenuFocus::actionUp(Engine& engine, Scene&, std::string_view action) {
  if (!pressed_ || action != pressedBy_) return;
  Button* b = pressed_;
  // Cleared before the release callbacks run, so they find no press still pending.
  pressed_ = nullptr;
  releaseButton(engine, *b);
}

// With pressed_ forgotten, letting go of a key held across the load releases nothing.
void MenuFocus::sceneChanged() {
  focused_ = nullptr;
  pressed_ = nullptr;
}

}  // namespace sw
