#include "engine/contacts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/components.h"
#include "engine/object.h"

namespace sw {

namespace {
bool hasBody(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o->tryComponent<Body2D>()) return true;
  return false;
}

bool hasScripts(const GameObject& object) {
  for (auto& c : object.components())
    if (c->asScript()) return true;
  return false;
}

bool isLive(const TriggerArea& area) {
  const GameObject& o = area.gameObject();
  return area.enabled() && (o.parent() ? o.activeInHierarchy() : o.activeSelf());
}

// TriggerArea::worldBox, with the sum done here for the common unturned root object.
Box boxOf(const TriggerArea& area) {
  const GameObject& o = area.gameObject();
  if (o.parent() || o.localRotation() != 0) return area.worldBox();
  const Vec3 p = o.localPosition();
  const Vec2 scale = o.localScale();
  const float cx = p.x + area.offset.x * scale.x, cy = p.y + area.offset.y * scale.y;
  const float halfW = std::abs(area.size.x * scale.x) * 0.5f, halfH = std::abs(area.size.y * scale.y) * 0.5f;
  return {cx - halfW, cy - halfH, cx + halfW, cy + halfH};
}

// A function object, so that the sort and the merge inline it.
constexpr struct {
  bool operator()(const std::pair<TriggerArea*, TriggerArea*>& x,
                  const std::pair<TriggerArea*, TriggerArea*>& y) const {
    return x.first->id != y.first->id ? x.first->id < y.first->id : x.second->id < y.second->id;
  }
} byIds;

std::pair<TriggerArea*, TriggerArea*> ordered(TriggerArea* a, TriggerArea* b) {
  return a->id < b->id ? std::pair{a, b} : std::pair{b, a};
}
}  // namespace

void ContactWorld::rebuild(const std::vector<TriggerArea*>& areas) {
  areas_ = areas;
  sweep_.clear();
  for (TriggerArea* a : areas_)
    sweep_.push_back({a, {}, false, hasBody(a->gameObject()), hasScripts(a->gameObject())});
  current_.clear();
  previous_.clear();
}

bool ContactWorld::mayTouch(const Entry& a, const Entry& b) {
  if (!a.body && !b.body) return false;
  const GameObject& x = a.area->gameObject();
  const GameObject& y = b.area->gameObject();
  return &x != &y && !x.isAncestorOf(y) && !y.isAncestorOf(x);
}

namespace {
template <class P>
ContactEvent eventOf(ContactEvent::Kind kind, const P& pair) {
  return {kind, pair.a, pair.b, pair.scriptedA, pair.scriptedB};
}
}  // namespace

const std::vector<ContactEvent>& ContactWorld::step() {
  constexpr float kFar = std::numeric_limits<float>::max();
  for (Entry& e : sweep_) {
    Box box{kFar, kFar, kFar, kFar};
    bool live = isLive(*e.area);
    if (live) {
      Box world = boxOf(*e.area);
      // A box thrown out of the world by a script (inf, NaN) touches nothing.
      live = std::isfinite(world.minX) && std::isfinite(world.maxX) && std::isfinite(world.minY) &&
             std::isfinite(world.maxY);
      if (live) box = world;
    }
    e.live = live;
    e.box = box;
  }
  // Insertion sort: between steps only a few areas move, so the order is nearly kept and
  // most entries stay where they are untouched.
  for (size_t i = 1; i < sweep_.size(); ++i) {
    if (!(sweep_[i - 1].box.minX > sweep_[i].box.minX)) continue;
    Entry moving = sweep_[i];
    size_t j = i;
    while (j > 0 && sweep_[j - 1].box.minX > moving.box.minX) {
      sweep_[j] = sweep_[j - 1];
      --j;
    }
    sweep_[j] = moving;
  }
  // The sweep reads only the boxes: packed, they stream through the cache.
  boxes_.resize(sweep_.size());
  size_t live = 0;
  while (live < sweep_.size() && sweep_[live].live) {  // dead entries sort last
    boxes_[live] = sweep_[live].box;
    ++live;
  }
  current_.clear();
  sweepPairs(live);
  std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });

  events_.clear();
  size_t p = 0, c = 0;
  while (p < previous_.size() || c < current_.size()) {
    if (c == current_.size() || (p < previous_.size() && previous_[p].key < current_[c].key)) {
      events_.push_back(eventOf(ContactEvent::Leave, previous_[p]));
      ++p;
    } else if (p == previous_.size() || current_[c].key < previous_[p].key) {
      events_.push_back(eventOf(ContactEvent::Enter, current_[c]));
      ++c;
    } else {
      events_.push_back(eventOf(ContactEvent::Stay, current_[c]));
      ++p;
      ++c;
    }
  }
  previous_.swap(current_);
  return events_;
}

// Only pairs with a Body2D on at least one side can touch, and in a stage most areas (props,
// floors, walls) carry none: so bodied areas are swept against each other, and bodied against
// plain ones with two merged passes; plain pairs are never looked at.
void ContactWorld::sweepPairs(size_t live) {
  bodied_.clear();
  plain_.clear();
  for (uint32_t i = 0; i < live; ++i) (sweep_[i].body ? bodied_ : plain_).push_back(i);
  auto consider = [&](uint32_t i, uint32_t j) {
    const Box& a = boxes_[i];
    const Box& b = boxes_[j];
    if ((b.minY <= a.maxY) & (a.minY <= b.maxY) && mayTouch(sweep_[i], sweep_[j]))
      current_.push_back(pairOf(sweep_[i], sweep_[j]));
  };
  for (size_t x = 0; x < bodied_.size(); ++x) {
    const float right = boxes_[bodied_[x]].maxX;
    for (size_t y = x + 1; y < bodied_.size() && boxes_[bodied_[y]].minX <= right; ++y)
      consider(bodied_[x], bodied_[y]);
  }
  // Each list against the boxes of the other that start at or after its own left edge (a tie
  // counts in the first pass only), so every bodied-plain pair is seen once.
  auto pass = [&](const std::vector<uint32_t>& from, const std::vector<uint32_t>& to, bool tieCounts) {
    size_t first = 0;
    for (uint32_t i : from) {
      const float left = boxes_[i].minX, right = boxes_[i].maxX;
      while (first < to.size() &&
             (boxes_[to[first]].minX < left || (!tieCounts && boxes_[to[first]].minX == left)))
        ++first;
      for (size_t k = first; k < to.size() && boxes_[to[k]].minX <= right; ++k) consider(i, to[k]);
    }
  };
  pass(bodied_, plain_, true);
  pass(plain_, bodied_, false);
}

ContactWorld::Pair ContactWorld::pairOf(const Entry& x, const Entry& y) {
  const Entry& a = x.area->id < y.area->id ? x : y;
  const Entry& b = &a == &x ? y : x;
  return {static_cast<uint64_t>(static_cast<uint32_t>(a.area->id)) << 32 | static_cast<uint32_t>(b.area->id),
          a.area, b.area, a.scripted, b.scripted};
}

std::vector<std::pair<TriggerArea*, TriggerArea*>> ContactWorld::allPairsOverlaps() const {
  // Each box once, then every pair: the plain search the sweep must agree with and beat.
  std::vector<Entry> entries;
  entries.reserve(areas_.size());
  for (TriggerArea* a : areas_) {
    Box box = a->worldBox();
    bool finite = std::isfinite(box.minX) && std::isfinite(box.maxX) && std::isfinite(box.minY) &&
                  std::isfinite(box.maxY);
    if (isLive(*a) && finite) entries.push_back({a, box, true, hasBody(a->gameObject()), false});
  }
  std::vector<std::pair<TriggerArea*, TriggerArea*>> pairs;
  for (size_t i = 0; i < entries.size(); ++i)
    for (size_t j = i + 1; j < entries.size(); ++j)
      if (entries[i].box.overlaps(entries[j].box) && mayTouch(entries[i], entries[j]))
        pairs.push_back(ordered(entries[i].area, entries[j].area));
  std::sort(pairs.begin(), pairs.end(), byIds);
  return pairs;
}

}  // namespace sw
