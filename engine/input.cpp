#include "engine/input.h"

#include "engine/components.h"
#include "engine/engine.h"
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

Vec2 Input::queuedPointer() const {
  Vec2 p = pointer_;
  for (auto& e : events_)
    if (e.kind == Kind::Move) p = e.screen;
  return p;
}

void Input::sceneChanged() {
  pressedButton_ = nullptr;
  keyButtons_.clear();
  dragged_ = nullptr;
}

void Input::dispatch(Engine& engine, Scene& scene) {
  while (!events_.empty()) {
    Event e = std::move(events_.front());
    events_.pop_front();
    switch (e.kind) {
      case Kind::Move:
        pointer_ = e.screen;
        break;
      case Kind::Down:
        if (!down_) {
          down_ = true;
          down(engine, scene);
        }
        break;
      case Kind::Up:
        if (down_) {
          down_ = false;
          up(engine, scene);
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
  if (down_ && dragged_ && dragged_->activeInHierarchy() && !engine.paused())
    engine.forEachScript(*dragged_, "drag", [](Script& s) { s.onDrag(); });
}

void Input::down(Engine& engine, Scene& scene) {
  if (Button* b = buttonAt(scene, pointer_); b && engine.runsNow(b->gameObject())) {
    b->pressed = true;
    pressedButton_ = b;
    fire(engine, *b, b->onPress, "onPress");
    if (engine.loadPending()) return;
  }
  focusInputField(scene);
  // World taps do not look for UI in the way: scripts that must, ask pointerOverUI().
  if (engine.paused()) return;
  if (GameObject* o = objectAt(scene, engine.screenToWorld(pointer_))) {
    dragged_ = o;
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

void Input::up(Engine& engine, Scene& scene) {
  if (Button* b = pressedButton_) {
    pressedButton_ = nullptr;
    b->pressed = false;
    fire(engine, *b, b->onRelease, "onRelease");
    if (engine.loadPending()) return;
    if (shown(*b) && buttonAt(scene, pointer_) == b && engine.runsNow(b->gameObject()))
      fire(engine, *b, b->onClick, "onClick");
    if (engine.loadPending()) return;
  }
  if (GameObject* o = dragged_) {
    dragged_ = nullptr;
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

bool overUI(Scene& scene, Vec2 screen) { return topmostRect(scene, screen) != nullptr; }

}  // namespace sw
