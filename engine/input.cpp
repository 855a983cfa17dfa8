/*
 * Queues pointer, key and pad input and turns it into button callbacks and script taps, drags and
 * releases. The input methods mainly add events, and dispatch drains them in order, then sends a
 * drag to the objects being held; typing and sliding act at once. Physical controls become named
 * actions first, which go to the menu focus or to the button whose key matches. Pointer presses
 * are placed by hit tests over the scene's rects and trigger areas. A callback can ask for a scene
 * load, so loadPending() is checked after callbacks and ends the work early, leaving later events
 * in the queue.
 */
#include "engine/input.h"

#include <cmath>

#include "engine/button_press.h"
#include "engine/codecs.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/recorder.h"
#include "engine/scene.h"
#include "engine/script.h"

namespace sw {

// An enabled component on an object that is inactive, itself or through a parent, does not count
// as shown.
bool shownComponent(const Component& c) { return c.enabled() && c.gameObject().activeInHierarchy(); }

namespace {
bool shown(const Component& c) { return shownComponent(c); }

// Runs the bindings in order, each under its own guard, so an error in one abandons that one and
// the next still runs. The missing target is raised inside the guard for the same reason. Once a
// binding has asked for a scene load, the ones after it are skipped.
void fire(Engine& engine, Button& button, const std::vector<Binding>& bindings, const char* callback) {
  for (const Binding& b : bindings) {
    if (engine.loadPending()) return;
    GameObject* target = b.target.tryGet();
    engine.guard(button, callback, [&] {
      if (!target) raise("binding without a target");
      engine.callOperation(*target, b.call, b.arg);
    });
  }
}

// The raycast target of a rect: its button, slider or input field, or an image (which blocks
// what lies below).
bool catchesPointer(const Rect& rect) {
  if (const Button* b = rect.gameObject().tryComponent<Button>(); b && b->enabled()) return true;
  if (const Slider* s = rect.gameObject().tryComponent<Slider>(); s && s->enabled()) return true;
  // An image with raycastTarget off lets the pointer through to what lies below, unless its object
  // also has an enabled button, slider or input field.
  if (const Image* i = rect.gameObject().tryComponent<Image>(); i && i->enabled() && i->raycastTarget)
    return true;
  if (const InputField* f = rect.gameObject().tryComponent<InputField>(); f && f->enabled()) return true;
  return false;
}

// Walks the rects from last to first, so where two overlap the later one wins. Rects that are
// inactive, outside a canvas or without anything to catch the pointer are passed over.
const Rect* topmostRect(Scene& scene, Vec2 screen) {
  const auto& rects = scene.rects();
  for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
    const Rect& r = **it;
    if (!r.gameObject().activeInHierarchy() || !r.underCanvas() || !catchesPointer(r)) continue;
    if (r.screenBox().contains(screen.x, screen.y)) return &r;
  }
  return nullptr;
}
}  // namespace

void pressButton(Engine& engine, Button& button) {
  button.pressed = true;
  fire(engine, button, button.onPress, "onPress");
}

// onClick follows onRelease only if the button is still shown and may run, as an onRelease binding
// can have hidden it. No position is tested, since the press did not come from a pointer.
void releaseButton(Engine& engine, Button& button) {
  button.pressed = false;
  fire(engine, button, button.onRelease, "onRelease");
  if (engine.loadPending()) return;
  if (shown(button) && engine.runsNow(button.gameObject())) fire(engine, button, button.onClick, "onClick");
}

void Input::pointerMove(Vec2 screen, int id) {
  queue({Kind::Move, screen, {}, id});
  if (recorder_ && id == 0)
    recorder_->command("pointer " + formatFloat(screen.x) + " " + formatFloat(screen.y));
}

void Input::pointerDown(int id) {
  queue({Kind::Down, {}, {}, id});
  if (recorder_ && id == 0) recorder_->command("down");
}

void Input::pointerUp(int id) {
  queue({Kind::Up, {}, {}, id});
  if (recorder_ && id == 0) recorder_->command("up");
}

void Input::key(const std::string& name, bool down) {
  // Pointer 0 is filled in because dispatch indexes pointers_ for every kind of event, keys
  // included.
  events_.push_back({down ? Kind::KeyDown : Kind::KeyUp, {}, name, 0});
  // A name that is not a plain command word still takes effect; it is just not recorded.
  if (recorder_ && isPlainCommandWord(name)) recorder_->command("key " + name + (down ? " down" : " up"));
}

void Input::keyboardKey(int code, bool down) {
  events_.push_back({Kind::Physical, {}, {}, 0, code, down ? 1.f : 0.f});
  if (std::string name = keyName(code); recorder_ && !name.empty())
    recorder_->command("keyboard " + name + (down ? " down" : " up"));
}

void Input::padButton(PadButton button, bool down) {
  // Pad buttons share one id space with the keys, shifted by kPadButtonIds: button 3 becomes 10003
  // and cannot be mixed up with key code 3 in physicalHeld_.
  events_.push_back({Kind::Physical, {}, {}, 0, kPadButtonIds + int(button), down ? 1.f : 0.f});
  if (recorder_) recorder_->command(std::string("pad ") + padButtonName(button) + (down ? " down" : " up"));
}

void Input::padAxis(PadAxis axis, float value) {
  events_.push_back({Kind::Axis, {}, {}, 0, int(axis), value});
  // A value that is not finite is left out of the recording; axis() drops it too, so a replay
  // behaves the same.
  if (recorder_ && std::isfinite(value))
    recorder_->command(std::string("pad axis ") + padAxisName(axis) + " " + formatFloat(value));
}

void Input::worldDown(int id) { queue({Kind::WorldDown, {}, {}, id}); }

void Input::type(InputField& field, std::string text) {
  // Recorded before setText, because the text is moved away there.
  if (recorder_) recorder_->command("type " + field.gameObject().path() + " " + quoteCommandText(text));
  field.setText(std::move(text));
}

void Input::slide(Slider& slider, float value) {
  if (recorder_)
    recorder_->command("set " + slider.gameObject().path() + " Slider.value " + formatFloat(value));
  slider.setValue(value);
}

Vec2 Input::queuedPointer() const {
  Vec2 p = pointer_;
  for (auto& e : events_)
    if (e.kind == Kind::Move) p = e.screen;
  return p;
}

bool Input::pointerIsDown() const {
  for (const Pointer& p : pointers_)
    if (p.down) return true;
  return false;
}

// Only the references into the old scene are dropped. The down flags, held_ and physicalHeld_
// stay, so a finger or key kept down across the load does not press again in the new scene, and
// its release finds no button.
void Input::sceneChanged() {
  for (Pointer& p : pointers_) {
    p.pressedButton = nullptr;
    p.dragged = nullptr;
  }
  keyButtons_.clear();
  focus_.sceneChanged();
  capturing_.clear();  // the panel that waited for a key is gone
}

void Input::dispatch(Engine& engine, Scene& scene) {
  while (!events_.empty()) {
    // Taken off the queue before it is handled, so a load that stops the loop does not run it
    // twice, and input queued by a callback is handled in this same pass.
    Event e = std::move(events_.front());
    events_.pop_front();
    Pointer& p = pointers_[e.pointer];
    switch (e.kind) {
      case Kind::Move:
        p.at = e.screen;
        pointer_ = e.screen;
        break;
      case Kind::Down:
      case Kind::WorldDown:
        // A press carries no position: it acts where its pointer last moved. pointer_ is set first
        // so that callbacks see this finger.
        pointer_ = p.at;
        // A second Down without an Up between is ignored, so the button and object already held
        // are not overwritten.
        if (!p.down) {
          p.down = true;
          if (e.kind == Kind::Down) focus_.hide();
          down(engine, scene, p, e.kind == Kind::WorldDown);
        }
        break;
      case Kind::Up:
        pointer_ = p.at;
        if (p.down) {
          p.down = false;
          up(engine, scene, p);
        }
        break;
      case Kind::KeyDown:
        // insert tells whether the name was new: a repeated KeyDown for a held key presses
        // nothing.
        if (held_.insert(e.key).second) {
          pressed_.insert(e.key);
          keyDown(engine, scene, e.key);
        }
        break;
      case Kind::KeyUp:
        if (held_.erase(e.key)) keyUp(engine, scene, e.key);
        break;
      case Kind::Physical:
        physical(engine, scene, e.code, e.value > 0);
        break;
      case Kind::Axis:
        axis(engine, scene, PadAxis(e.code), e.value);
        break;
    }
    if (engine.loadPending()) return;
  }
  // Runs once per dispatch, whether or not the pointer moved, and also in the pass that began the
  // drag. A paused game or an inactive object only skips the call; the object stays held.
  for (Pointer& p : pointers_) {
    if (!p.down || !p.dragged || !p.dragged->activeInHierarchy() || engine.paused()) continue;
    pointer_ = p.at;
    engine.forEachScript(*p.dragged, "drag", [](Script& s) { s.onDrag(); });
    if (engine.loadPending()) return;
  }
}

void Input::down(Engine& engine, Scene& scene, Pointer& p, bool worldOnly) {
  if (Button* b = worldOnly ? nullptr : buttonAt(scene, p.at); b && engine.runsNow(b->gameObject())) {
    b->pressed = true;
    // Remembered before onPress runs, so that the release finds this button even if it is no
    // longer under the finger.
    p.pressedButton = b;
    fire(engine, *b, b->onPress, "onPress");
    if (engine.loadPending()) return;
  }
  if (!worldOnly) focusInputField(scene);
  // World taps do not look for UI in the way: scripts that must, ask pointerOverUI().
  if (engine.paused()) return;
  if (GameObject* o = objectAt(scene, engine.screenToWorld(p.at))) {
    p.dragged = o;
    engine.forEachScript(*o, "tap", [](Script& s) { s.onTap(); });
  }
}

// A press on an input field gives it the keyboard; a press anywhere else takes it away.
void Input::focusInputField(Scene& scene) {
  // All fields lose the keyboard first, so at most one has it afterwards.
  for (Rect* r : scene.rects())
    if (auto* f = r->gameObject().tryComponent<InputField>()) f->focused = false;
  // pointer_ is the pressing finger's position here, as dispatch has just set it.
  const Rect* r = topmostRect(scene, pointer_);
  if (auto* field = r ? r->gameObject().tryComponent<InputField>() : nullptr) field->focused = true;
}

// P is told apart by address, so it must be an element of pointers_ and not a copy.
bool Input::heldByAnother(const Button* b, const Pointer& p) const {
  for (const Pointer& other : pointers_)
    if (&other != &p && other.down && other.pressedButton == b) return true;
  return false;
}

void Input::up(Engine& engine, Scene& scene, Pointer& p) {
  if (Button* b = p.pressedButton) {
    p.pressedButton = nullptr;
    // Two fingers on one button: it is let go with the last of them.
    if (heldByAnother(b, p)) return;
    b->pressed = false;
    fire(engine, *b, b->onRelease, "onRelease");
    if (engine.loadPending()) return;
    // A click needs the finger to come up over the button it pressed: slide off before letting go
    // and only onRelease runs.
    if (shown(*b) && buttonAt(scene, p.at) == b && engine.runsNow(b->gameObject()))
      fire(engine, *b, b->onClick, "onClick");
    if (engine.loadPending()) return;
  }
  if (GameObject* o = p.dragged) {
    p.dragged = nullptr;
    if (o->activeInHierarchy()) engine.forEachScript(*o, "release", [](Script& s) { s.onRelease(); });
  }
}

void Input::keyDown(Engine& engine, Scene& scene, const std::string& name) {
  // The first match in scene order takes the key and the search ends. It is kept in keyButtons_,
  // so keyUp releases this very button even if another would match by then.
  for (Rect* r : scene.rects()) {
    Button* b = r->gameObject().tryComponent<Button>();
    if (!b || b->key != name || !shown(*b) || !engine.runsNow(b->gameObject())) continue;
    b->pressed = true;
    keyButtons_[name] = b;
    fire(engine, *b, b->onPress, "onPress");
    return;
  }
}

void Input::keyUp(Engine& engine, Scene&, const std::string& name) {
  auto held = keyButtons_.find(name);
  if (held == keyButtons_.end()) return;
  Button* b = held->second;
  // Erased before the callbacks run; the button was copied out first because erasing invalidates
  // the iterator.
  keyButtons_.erase(held);
  b->pressed = false;
  fire(engine, *b, b->onRelease, "onRelease");
  if (engine.loadPending()) return;
  if (shown(*b) && engine.runsNow(b->gameObject())) fire(engine, *b, b->onClick, "onClick");
}

void Input::physical(Engine& engine, Scene& scene, int id, bool down) {
  if (!down) {
    auto held = physicalHeld_.find(id);
    if (held == physicalHeld_.end()) return;
    // A release ends what the press started, not what the bindings say now: a key rebound while it
    // is held still lets go of its old action.
    Held what = std::move(held->second);
    physicalHeld_.erase(held);
    if (what.menu) return focus_.actionUp(engine, scene, what.action);
    return actionUp(engine, scene, what.action);
  }
  if (physicalHeld_.count(id)) return;
  // Only ids below kPadButtonIds, the keys, are captured; pad controls go on working meanwhile.
  // The captured key is not entered in physicalHeld_, so letting it go does nothing.
  if (!capturing_.empty() && id < kPadButtonIds) return bindCaptured(engine, id);
  std::optional<std::string_view> action =
      id >= kPadAxisIds     ? std::optional<std::string_view>()
      : id >= kPadButtonIds ? KeyBindings::actionForPadButton(PadButton(id - kPadButtonIds))
                            : bindings_.actionForKey(id);
  if (action) start(engine, scene, id, std::string(*action));
}

// Control ID starts ACTION: in the menu when the menu takes it now, else in the game.
void Input::start(Engine& engine, Scene& scene, int id, const std::string& action) {
  Held& what = physicalHeld_[id] = Held{action, focus_.takes(scene, action)};
  if (what.menu) return focus_.actionDown(engine, scene, action);
  actionDown(engine, scene, action);
}

// A stick pushed past kStickPush holds its direction until it comes back under kStickLetGo.
void Input::axis(Engine& engine, Scene& scene, PadAxis which, float value) {
  if (which != PadAxis::LeftX && which != PadAxis::LeftY) return;
  if (!std::isfinite(value)) return;
  int& side = stickSide_[int(which)];
  // Between the two thresholds the former side is kept, so a stick trembling around kStickPush
  // gives one press and not a burst of them.
  int now = value >= kStickPush ? 1 : value <= -kStickPush ? -1 : std::fabs(value) < kStickLetGo ? 0 : side;
  if (now == side) return;
  const char* names[2][2] = {{"left", "right"}, {"up", "down"}};  // SDL's sticks read y down
  // For example, axis number 1 pushed towards plus gives 20000 + 2 + 1 = 20003, and towards minus
  // 20002.
  auto idOf = [&](int s) { return kPadAxisIds + int(which) * 2 + (s > 0 ? 1 : 0); };
  // A stick thrown straight from one side to the other releases the first direction before it
  // starts the second.
  if (side != 0) physical(engine, scene, idOf(side), false);
  side = now;
  if (now == 0) return;
  // Calls start() directly because physical() finds no action for stick ids; only their release
  // goes through it.
  start(engine, scene, idOf(now), names[which == PadAxis::LeftY][now > 0]);
}

// Two keys on one action (A and the left arrow) hold it until both are let go.
void Input::actionDown(Engine& engine, Scene& scene, const std::string& action) {
  // The first control sees 0 and goes on; a second one raises the count from 1 to 2 and stops
  // here.
  if (actionHolds_[action]++ > 0) return;
  // key() fills held_ as well, so an action already held that way is not pressed again.
  if (held_.insert(action).second) {
    pressed_.insert(action);
    keyDown(engine, scene, action);
  }
}

void Input::actionUp(Engine& engine, Scene& scene, const std::string& action) {
  auto holds = actionHolds_.find(action);
  // With two controls down, the first release takes the count from 2 to 1 and returns; the second
  // reaches 0 and lets the action go.
  if (holds == actionHolds_.end() || --holds->second > 0) return;
  actionHolds_.erase(holds);
  if (held_.erase(action)) keyUp(engine, scene, action);
}

void Input::bindCaptured(Engine& engine, int code) {
  if (keyName(code) == "Escape") return capturing_.clear();
  if (!keyCanBeBound(code)) return;  // still waiting: Enter, Backspace and the digits stay theirs
  std::string action = std::move(capturing_);
  // A moved-from string has no guaranteed content, and a non-empty one would keep the capture
  // going.
  capturing_.clear();
  // bind() returns the actions whose key changed; each is looked up in the table to find the
  // setting its new key is stored under.
  for (std::string_view changed : bindings_.bind(action, code))
    for (const BindableAction& a : bindableActions())
      if (changed == a.action) engine.setPrefInt(a.setting, *bindings_.keyFor(a.action));
}

GameObject* objectAt(Scene& scene, Vec3 world) {
  GameObject* best = nullptr;
  float bestZ = 0;
  int bestOrder = 0;
  // Every area is looked at, since their order says nothing about depth. An object without a
  // sprite counts as sorting order 0. A hit at z 0 with order 0 beats one at z 1 with order 5,
  // because z is compared first.
  for (TriggerArea* area : scene.areas()) {
    if (!shown(*area) || !area->worldBox().contains(world.x, world.y)) continue;
    GameObject* o = &area->gameObject();
    float z = o->position().z;
    const SpriteRenderer* sprite = o->tryComponent<SpriteRenderer>();
    int order = sprite ? sprite->order : 0;
    // Nearest to the camera (smaller z) first, then the higher sorting order, then the later one.
    bool better = !best || z < bestZ ||
                  (z == bestZ && (order > bestOrder || (order == bestOrder && o->order > best->order)));
    if (better) {
      best = o;
      bestZ = z;
      bestOrder = order;
    }
  }
  return best;
}

// Null also when the topmost rect is a plain image or a slider with no enabled button above it in
// the hierarchy: it blocks the buttons underneath.
Button* buttonAt(Scene& scene, Vec2 screen) {
  const Rect* r = topmostRect(scene, screen);
  if (!r) return nullptr;
  // An image inside a button passes the pointer on to it.
  for (GameObject* o = &r->gameObject(); o; o = o->parent()) {
    // Tested before the button, so the climb never takes a button on the canvas object itself or
    // beyond it.
    if (o->tryComponent<Canvas>()) break;
    if (Button* b = o->tryComponent<Button>(); b && b->enabled()) return b;
  }
  return nullptr;
}

Vec2 screenCentreOf(const Engine& engine, const GameObject& o) {
  if (auto* rect = o.tryComponent<Rect>(); rect && rect->underCanvas()) {
    Box b = rect->screenBox();
    return {(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2};
  }
  // This box is in world units, so its middle still has to be converted; screenBox() above needs
  // no conversion.
  if (auto* area = o.tryComponent<TriggerArea>()) {
    Box b = area->worldBox();
    return engine.worldToScreen({(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, 0});
  }
  return engine.worldToScreen(o.position());
}

bool overUI(Scene& scene, Vec2 screen) { return topmostRect(scene, screen) != nullptr; }

}  // namespace sw
