#include "player/InteractKey.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/reflection.h"
#include "engine/scene.h"
#include "inventory/Drag_Sc.h"
#include "player/ChaChange_Bt.h"
#include "player/Player_Sc.h"

namespace sw {

namespace {

constexpr int kDragFrames = 4;      // frames a slot rests on its target: at least one physics step
constexpr float kRingDepth = 0.2f;  // in front of the slot it rings
constexpr float kMarkLift = 0.22f;  // world units between a thing's top and the mark over it

const char* const kPlayerTag = "Player";

Box areaBox(const GameObject& o) { return o.component<TriggerArea>().worldBox(); }
Vec2 centre(const Box& b) { return {(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2}; }

float gap(const Box& a, const Box& b) {
  float dx = std::max({0.f, b.minX - a.maxX, a.minX - b.maxX});
  float dy = std::max({0.f, b.minY - a.maxY, a.minY - b.maxY});
  return std::hypot(dx, dy);
}

bool ridesOnCamera(const GameObject& o) {
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if (p->tryComponent<Camera>()) return true;
  return false;
}

// Whether a tap on O would do something: a script of its own answers taps.
// Whether a script class has its own tap callback: the registry is asked once per class, since
// the mark looks at every area in reach each frame.
bool classHandlesTap(const std::string& typeName) {
  static std::vector<std::pair<std::string, bool>> known;
  for (const auto& [name, handles] : known)
    if (name == typeName) return handles;
  const ComponentType* type = TypeRegistry::instance().find(typeName);
  known.emplace_back(typeName, type && type->handlesTap);
  return known.back().second;
}

bool tapWouldAct(GameObject& o) {
  for (auto& c : o.components()) {
    Script* s = c->asScript();
    if (s && s->enabled() && classHandlesTap(c->typeName()) && s->answersTap()) return true;
  }
  return false;
}

bool shownArea(const GameObject& o) {
  const TriggerArea* area = o.tryComponent<TriggerArea>();
  return area && area->enabled() && o.activeInHierarchy();
}

Drag_Sc* heldItem(const ObjectRef& slot) {
  Drag_Sc* d = slot ? slot->tryComponent<Drag_Sc>() : nullptr;
  return d && d->this_item_Num != 0 ? d : nullptr;
}

}  // namespace

void InteractKey::onUpdate() {
  // Most frames nothing is selected and no key of ours was ever pressed: nothing to look up.
  const bool next = keyPressed("item"), previous = keyPressed("item_previous"), use = keyPressed("interact");
  keysInUse_ = keysInUse_ || next || previous || use;
  if (selected < 0 && !keysInUse_) return;
  ObjectRef player = findWithTag(kPlayerTag);
  if (!player || !player->tryComponent<TriggerArea>()) {
    showMark(nullptr);
    return showRing(nullptr);
  }
  if (next) select(*player, 1);
  if (previous) select(*player, -1);
  const Player_Sc* hub = player->tryComponent<Player_Sc>();
  ObjectRef slot = selectedSlot(hub);
  if (!heldItem(slot)) selected = -1;
  showRing(selected >= 0 ? slot.tryGet() : nullptr);
  GameObject* reacher = &*player;
  if (Switch && Switch->state == 1 && hub && hub->Sub_Palyer && hub->Sub_Palyer->tryComponent<TriggerArea>())
    reacher = &*hub->Sub_Palyer;
  int step = (keyPressed("up") ? 1 : 0) - (keyPressed("down") ? 1 : 0);
  GameObject* target = aimAt(*player, *reacher, step);
  showMark(target);
  if (!use || frameCount() < busyUntil_) return;
  interact(*player, *reacher, target);
  if (selected < 0) showRing(nullptr);  // used up: the ring goes now, not with the next key
}

GameObject* InteractKey::aimAt(GameObject& player, GameObject& reacher, int step) {
  const Box self = areaBox(reacher);
  const Vec2 me = centre(self);
  inReach_.clear();
  GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (TriggerArea* area : scene().areas()) {
    GameObject& o = area->gameObject();
    if (&o == &player || &o == &reacher || !shownArea(o) || ridesOnCamera(o) || !tapWouldAct(o)) continue;
    Box b = area->worldBox();
    float across = std::max({0.f, b.minX - self.maxX, self.minX - b.maxX});
    float above = b.minY - self.maxY, below = self.minY - b.maxY;
    if (across > reach || above > reachUp || below > reach) continue;
    inReach_.push_back(&o);
    // Nearest first; among things she stands in, the one whose centre is closest.
    Vec2 c = centre(b);
    float score = gap(self, b) * 100 + std::hypot(c.x - me.x, c.y - me.y);
    if (score < best) {
      best = score;
      nearest = &o;
    }
  }
  if (!nearest) {
    nearest_ = nullptr;
    return nullptr;
  }
  std::sort(inReach_.begin(), inReach_.end(), [](GameObject* a, GameObject* b) {
    float ya = centre(areaBox(*a)).y, yb = centre(areaBox(*b)).y;
    return ya != yb ? ya < yb : a->order < b->order;
  });
  if (nearest != nearest_) aim_ = 0;  // she moved on: aim at what is nearest again
  nearest_ = nearest;
  const int from = int(std::find(inReach_.begin(), inReach_.end(), nearest) - inReach_.begin());
  aim_ = std::clamp(aim_ + step, -from, int(inReach_.size()) - 1 - from);
  return inReach_[size_t(from + aim_)];
}

void InteractKey::showMark(GameObject* target) {
  if (!Mark) return;
  if (!target) {
    if (Mark->activeSelf()) Mark->SetActive(false);
    return;
  }
  // Just above the thing, where it does not hide what it marks.
  Box b = areaBox(*target);
  Mark->setPosition({centre(b).x, b.maxY + kMarkLift, Mark->position().z});
  if (!Mark->activeSelf()) Mark->SetActive(true);
}

ObjectRef InteractKey::selectedSlot(const Player_Sc* hub) const {
  if (!hub || selected < 0 || selected >= hub->item_slot_list.Count()) return {};
  return hub->item_slot_list[selected];
}

// Steps through the slots that hold something, then to none, and round again.
void InteractKey::select(GameObject& player, int step) {
  const Player_Sc* hub = player.tryComponent<Player_Sc>();
  if (!hub) return;
  const int count = hub->item_slot_list.Count();
  int at = selected;
  for (int tries = 0; tries <= count; ++tries) {
    at += step;
    if (at < -1) at = count - 1;
    if (at >= count) at = -1;
    if (at == -1 || heldItem(hub->item_slot_list[at])) break;
  }
  selected = at;
}

void InteractKey::showRing(GameObject* slot) {
  if (!Ring) return;
  if (!slot) {
    if (Ring->activeSelf()) Ring->SetActive(false);
    return;
  }
  Vec3 p = slot->localPosition();
  Ring->setLocalPosition({p.x, p.y, p.z - kRingDepth});
  if (!Ring->activeSelf()) Ring->SetActive(true);
}

// PLAYER holds the bar; REACHER is the character in control, whose reach counts.
void InteractKey::interact(GameObject& player, GameObject& reacher, GameObject* aimed) {
  Engine& e = engine();
  Scene& s = scene();
  const Box self = areaBox(reacher);
  // What a finger on her would touch first: a surface on the camera armed for her (the keypad's).
  GameObject* under = objectAt(s, {centre(self).x, centre(self).y, 0});
  GameObject* target =
      under && under != &player && ridesOnCamera(*under) && tapWouldAct(*under) ? under : aimed;
  const Player_Sc* hub = player.tryComponent<Player_Sc>();
  ObjectRef slot = selectedSlot(hub);
  Drag_Sc* item = heldItem(slot);
  selected = -1;
  auto fingerOn = [&](GameObject& o) {
    // The centre, or higher up the thing when the on-screen controls cover the centre.
    Box b = areaBox(o);
    for (float t : {0.5f, 0.8f, 0.2f}) {
      Vec2 screen = e.worldToScreen({centre(b).x, b.minY + (b.maxY - b.minY) * t, 0});
      if (!overUI(s, screen)) return screen;
    }
    return e.worldToScreen({centre(b).x, centre(b).y, 0});
  };
  if (item && item->is_Drag && target && !ridesOnCamera(*target))
    return startRoutine(useOn(fingerOn(*slot), fingerOn(*target)));
  Input& input = e.input();
  if (item) {
    input.pointerMove(fingerOn(*slot), Input::kKeyFinger);
  } else if (target) {
    input.pointerMove(
        target == under ? e.worldToScreen({centre(self).x, centre(self).y, 0}) : fingerOn(*target),
        Input::kKeyFinger);
  } else {
    return;
  }
  input.worldDown(Input::kKeyFinger);
  input.pointerUp(Input::kKeyFinger);
}

// A drag as a finger makes it: down on the slot, over to the target, a moment there, let go.
Routine InteractKey::useOn(Vec2 slot, Vec2 target) {
  busyUntil_ = frameCount() + kDragFrames + 2;
  Input& input = engine().input();
  input.pointerMove(slot, Input::kKeyFinger);
  input.worldDown(Input::kKeyFinger);
  co_await NextFrame{};
  input.pointerMove(target, Input::kKeyFinger);
  for (int i = 0; i < kDragFrames; ++i) co_await NextFrame{};
  input.pointerUp(Input::kKeyFinger);
}

const Registration interactKeyRegistration = ComponentClass<InteractKey>("InteractKey")
                                                 .field("reach", &InteractKey::reach)
                                                 .field("reachUp", &InteractKey::reachUp)
                                                 .field("Ring", &InteractKey::Ring)
                                                 .field("selected", &InteractKey::selected)
                                                 .field("Switch", &InteractKey::Switch)
                                                 .field("Mark", &InteractKey::Mark);

}  // namespace sw
