#include "engine/input.h"

#include "engine/codecs.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/recorder.h"
#include "engine/scene.h"
#include "engine/script.h"

namespace sw {

namespace {
bool shown(const Component& c) { return c.enabled() && c.gameObject().activeInHierarchy(); }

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
  if (const Image* i = rect.gameObject().tryComponent<Image>(); i && i->enabled() && i->raycastTarget)
    return true;
  if (const InputField* f = rect.gameObject().tryComponent<InputField>(); f && f->enabled()) return true;
  return false;
}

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
  events_.push_back({down ? Kind::KeyDown : Kind::KeyUp, {}, name, 0});
  if (recorder_ && isPlainCommandWord(name)) recorder_->command("key " + name + (down ? " down" : " up"));
}

void Input::type(InputField& field, std::string text) {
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

void Input::sceneChanged() {
  for (Pointer& p : pointers_) {
    p.pressedButton = nullptr;
    p.dragged = nullptr;
  }
  keyButtons_.clear();
}

void Input::dispatch(Engine& engine, Scene& scene) {
  while (!events_.empty()) {
    Event e = std::move(events_.front());
    events_.pop_front();
    Pointer& p = pointers_[e.pointer];
    switch (e.kind) {
      case Kind::Move:
        p.at = e.screen;
        pointer_ = e.screen;
        break;
      case Kind::Down:
        pointer_ = p.at;
        if (!p.down) {
          p.down = true;
          down(engine, scene, p);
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
        if (held_.insert(e.key).second) {
          pressed_.insert(e.key);
          keyDown(engine, scene, e.key);
        }
        break;
      case Kind::KeyUp:
        if (held_.erase(e.key)) keyUp(engine, scene, e.key);
        break;
    }
    if (engine.loadPending()) return;
  }
  for (Pointer& p : pointers_) {
    if (!p.down || !p.dragged || !p.dragged->activeInHierarchy() || engine.paused()) continue;
    pointer_ = p.at;
    engine.forEachScript(*p.dragged, "drag", [](Script& s) { s.onDrag(); });
    if (engine.loadPending()) return;
  }
}

void Input::down(Engine& engine, Scene& scene, Pointer& p) {
  if (Button* b = buttonAt(scene, p.at); b && engine.runsNow(b->gameObject())) {
    b->pressed = true;
    p.pressedButton = b;
    fire(engine, *b, b->onPress, "onPress");
    if (engine.loadPending()) return;
  }
  focusInputField(scene);
  // World taps do not look for UI in the way: scripts that must, ask pointerOverUI().
  if (engine.paused()) return;
  if (GameObject* o = objectAt(scene, engine.screenToWorld(p.at))) {
    p.dragged = o;
    engine.forEachScript(*o, "tap", [](Script& s) { s.onTap(); });
  }
}

// A press on an input field gives it the keyboard; a press anywhere else takes it away.
void Input::focusInputField(Scene& scene) {
  for (Rect* r : scene.rects())
    if (auto* f = r->gameObject().tryComponent<InputField>()) f->focused = false;
  const Rect* r = topmostRect(scene, pointer_);
  if (auto* field = r ? r->gameObject().tryComponent<InputField>() : nullptr) field->focused = true;
}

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
  keyButtons_.erase(held);
  b->pressed = false;
  fire(engine, *b, b->onRelease, "onRelease");
  if (engine.loadPending()) return;
  if (shown(*b) && engine.runsNow(b->gameObject())) fire(engine, *b, b->onClick, "onClick");
}

GameObject* objectAt(Scene& scene, Vec3 world) {
  GameObject* best = nullptr;
  float bestZ = 0;
  int bestOrder = 0;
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

Button* buttonAt(Scene& scene, Vec2 screen) {
  const Rect* r = topmostRect(scene, screen);
  if (!r) return nullptr;
  // An image inside a button passes the pointer on to it.
  for (GameObject* o = &r->gameObject(); o; o = o->parent()) {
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
  if (auto* area = o.tryComponent<TriggerArea>()) {
    Box b = area->worldBox();
    return engine.worldToScreen({(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, 0});
  }
  return engine.worldToScreen(o.position());
}

bool overUI(Scene& scene, Vec2 screen) { return topmostRect(scene, screen) != nullptr; }

}  // namespace sw
