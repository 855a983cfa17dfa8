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

bool byIds(const std::pair<TriggerArea*, TriggerArea*>& x, const std::pair<TriggerArea*, TriggerArea*>& y) {
  return x.first->id != y.first->id ? x.first->id < y.first->id : x.second->id < y.second->id;
}

std::pair<TriggerArea*, TriggerArea*> ordered(TriggerArea* a, TriggerArea* b) {
  return a->id < b->id ? std::pair{a, b} : std::pair{b, a};
}
}  // namespace

void ContactWorld::rebuild(const std::vector<TriggerArea*>& areas) {
  areas_ = areas;
  sweep_.clear();
  for (TriggerArea* a : areas_) sweep_.push_back({a, {}, false});
  current_.clear();
  previous_.clear();
}

bool ContactWorld::mayTouch(const TriggerArea& a, const TriggerArea& b) {
  const GameObject& x = a.gameObject();
  const GameObject& y = b.gameObject();
  if (&x == &y || x.isAncestorOf(y) || y.isAncestorOf(x)) return false;
  return hasBody(x) || hasBody(y);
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
  current_.clear();
  for (size_t i = 0; i < sweep_.size(); ++i) {
    const Entry& a = sweep_[i];
    if (!a.live) break;  // dead entries sort last
    for (size_t j = i + 1; j < sweep_.size(); ++j) {
      const Entry& b = sweep_[j];
      if (!b.live || b.box.minX > a.box.maxX) break;
      if (b.box.minY > a.box.maxY || a.box.minY > b.box.maxY) continue;
      if (mayTouch(*a.area, *b.area)) current_.push_back(ordered(a.area, b.area));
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
  std::vector<std::pair<TriggerArea*, TriggerArea*>> pairs;
  for (size_t i = 0; i < areas_.size(); ++i) {
    if (!isLive(*areas_[i])) continue;
    Box a = areas_[i]->worldBox();
    for (size_t j = i + 1; j < areas_.size(); ++j) {
      if (!isLive(*areas_[j])) continue;
      if (a.overlaps(areas_[j]->worldBox()) && mayTouch(*areas_[i], *areas_[j]))
        pairs.push_back(ordered(areas_[i], areas_[j]));
    }
  }
  std::sort(pairs.begin(), pairs.end(), byIds);
  return pairs;
}

}  // namespace sw
