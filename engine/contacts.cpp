#include "engine/contacts.h"

#include <algorithm>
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

bool isLive(const TriggerArea& area) { return area.enabled() && area.gameObject().activeInHierarchy(); }

// A function object, so that the sort and the merge inline it.
constexpr struct {
  bool operator()(const std::pair<TriggerArea*, TriggerArea*>& x, const std::pair<TriggerArea*, TriggerArea*>& y) const {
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
  for (TriggerArea* a : areas_) sweep_.push_back({a, {}, false, hasBody(a->gameObject())});
  current_.clear();
  previous_.clear();
}

bool ContactWorld::mayTouch(const Entry& a, const Entry& b) {
  if (!a.body && !b.body) return false;
  const GameObject& x = a.area->gameObject();
  const GameObject& y = b.area->gameObject();
  return &x != &y && !x.isAncestorOf(y) && !y.isAncestorOf(x);
}

const std::vector<ContactEvent>& ContactWorld::step() {
  constexpr float kFar = std::numeric_limits<float>::max();
  for (Entry& e : sweep_) {
    e.live = isLive(*e.area);
    e.box = e.live ? e.area->worldBox() : Box{kFar, kFar, kFar, kFar};
  }
  // Insertion sort: between steps only a few areas move, so the order is nearly kept.
  for (size_t i = 1; i < sweep_.size(); ++i) {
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
  for (size_t i = 0; i < live; ++i) {
    const Box a = boxes_[i];
    for (size_t j = i + 1; j < live && boxes_[j].minX <= a.maxX; ++j) {
      const Box& b = boxes_[j];
      // Most candidates fail in y; one combined test keeps the branch predictable.
      if ((b.minY <= a.maxY) & (a.minY <= b.maxY) && mayTouch(sweep_[i], sweep_[j]))
        current_.push_back(ordered(sweep_[i].area, sweep_[j].area));
    }
  }
  std::sort(current_.begin(), current_.end(), byIds);

  events_.clear();
  size_t p = 0, c = 0;
  while (p < previous_.size() || c < current_.size()) {
    if (c == current_.size() || (p < previous_.size() && byIds(previous_[p], current_[c]))) {
      events_.push_back({ContactEvent::Leave, previous_[p].first, previous_[p].second});
      ++p;
    } else if (p == previous_.size() || byIds(current_[c], previous_[p])) {
      events_.push_back({ContactEvent::Enter, current_[c].first, current_[c].second});
      ++c;
    } else {
      events_.push_back({ContactEvent::Stay, current_[c].first, current_[c].second});
      ++p;
      ++c;
    }
  }
  previous_.swap(current_);
  return events_;
}

std::vector<std::pair<TriggerArea*, TriggerArea*>> ContactWorld::allPairsOverlaps() const {
  // Each box once, then every pair: the plain search the sweep must agree with and beat.
  std::vector<Entry> entries;
  entries.reserve(areas_.size());
  for (TriggerArea* a : areas_)
    if (isLive(*a)) entries.push_back({a, a->worldBox(), true, hasBody(a->gameObject())});
  std::vector<std::pair<TriggerArea*, TriggerArea*>> pairs;
  for (size_t i = 0; i < entries.size(); ++i)
    for (size_t j = i + 1; j < entries.size(); ++j)
      if (entries[i].box.overlaps(entries[j].box) && mayTouch(entries[i], entries[j]))
        pairs.push_back(ordered(entries[i].area, entries[j].area));
  std::sort(pairs.begin(), pairs.end(), byIds);
  return pairs;
}

}  // namespace sw
