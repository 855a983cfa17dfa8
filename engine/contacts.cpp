#include "engine/contacts.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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

bool isFinite(const Box& box) {
  return std::isfinite(box.minX) && std::isfinite(box.maxX) && std::isfinite(box.minY) &&
         std::isfinite(box.maxY);
}

bool sameBox(const Box& a, const Box& b) {
  return a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY;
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

// A cell index along one axis; anything before the first cell or past the last (NaN too)
// lands in the edge cell. Monotonic in v, so two overlapping boxes always share a cell.
int32_t cellIndex(float v, int32_t count) {
  if (!(v >= 1.f)) return 0;
  if (v >= static_cast<float>(count - 1)) return count - 1;
  return static_cast<int32_t>(v);
}

std::pair<TriggerArea*, TriggerArea*> ordered(TriggerArea* a, TriggerArea* b) {
  return a->id < b->id ? std::pair{a, b} : std::pair{b, a};
}

constexpr size_t kMinCells = 64;
constexpr uint32_t kAreaLookahead = 16, kObjectLookahead = 8;
constexpr size_t kCellsPerArea = 4;  // the grid's size is bounded by the areas, not the world
}  // namespace

void ContactWorld::rebuild(const std::vector<TriggerArea*>& areas) {
  entries_.clear();
  for (TriggerArea* a : areas)
    entries_.push_back({a, {}, {}, false, false, hasBody(a->gameObject()), hasScripts(a->gameObject())});
  fitted_ = false;
  previous_.clear();
}

bool ContactWorld::mayTouch(const Entry& a, const Entry& b) {
  if (!a.body && !b.body) return false;
  const GameObject& x = a.area->gameObject();
  const GameObject& y = b.area->gameObject();
  return &x != &y && !x.isAncestorOf(y) && !y.isAncestorOf(x);
}

ContactWorld::Pair ContactWorld::pairOf(uint32_t x, uint32_t y) const {
  if (entries_[y].area->id < entries_[x].area->id) std::swap(x, y);
  const auto idX = static_cast<uint32_t>(entries_[x].area->id),
             idY = static_cast<uint32_t>(entries_[y].area->id);
  return {static_cast<uint64_t>(idX) << 32 | idY, x, y};
}

ContactWorld::CellRange ContactWorld::cellsOf(const Box& box) const {
  return {cellIndex((box.minX - origin_.x) * inverseCell_, columns_),
          cellIndex((box.minY - origin_.y) * inverseCell_, rows_),
          cellIndex((box.maxX - origin_.x) * inverseCell_, columns_),
          cellIndex((box.maxY - origin_.y) * inverseCell_, rows_)};
}

void ContactWorld::file(uint32_t entry, const CellRange& range) {
  for (int32_t y = range.y0; y <= range.y1; ++y)
    for (int32_t x = range.x0; x <= range.x1; ++x)
      cells_[static_cast<size_t>(y * columns_ + x)].push_back(entry);
}

void ContactWorld::unfile(uint32_t entry, const CellRange& range) {
  for (int32_t y = range.y0; y <= range.y1; ++y)
    for (int32_t x = range.x0; x <= range.x1; ++x) {
      std::vector<uint32_t>& cell = cells_[static_cast<size_t>(y * columns_ + x)];
      auto at = std::find(cell.begin(), cell.end(), entry);
      if (at == cell.end()) continue;
      *at = cell.back();
      cell.pop_back();
    }
}

// Sizes the grid to the live areas: cells about twice the typical area, covering their
// bounds, at most a few cells an area; then files every live area again.
void ContactWorld::fitGrid() {
  double minX = 0, minY = 0, maxX = 1, maxY = 1;
  std::vector<float>& extents = extents_;
  extents.clear();
  bool any = false;
  for (const Entry& e : entries_) {
    if (!e.live) continue;
    if (!any) minX = e.box.minX, minY = e.box.minY, maxX = e.box.maxX, maxY = e.box.maxY;
    any = true;
    minX = std::min<double>(minX, e.box.minX), minY = std::min<double>(minY, e.box.minY);
    maxX = std::max<double>(maxX, e.box.maxX), maxY = std::max<double>(maxY, e.box.maxY);
    extents.push_back(std::max(e.box.maxX - e.box.minX, e.box.maxY - e.box.minY));
  }
  double cell = 1;
  if (!extents.empty()) {
    auto middle = extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2);
    std::nth_element(extents.begin(), middle, extents.end());
    cell = std::max(2.0 * *middle, 1e-3);
  }
  // A margin of a quarter each way, so that areas walking about the edge do not call for a
  // new fit every few steps.
  const double marginX = (maxX - minX) * 0.25 + cell, marginY = (maxY - minY) * 0.25 + cell;
  minX -= marginX, maxX += marginX, minY -= marginY, maxY += marginY;
  const double width = maxX - minX, height = maxY - minY;
  const double cap = static_cast<double>(std::max(kMinCells, kCellsPerArea * extents.size()));
  auto countAlong = [&](double span) { return std::floor(span / cell) + 1; };
  while (countAlong(width) * countAlong(height) > cap) cell *= 1.5;
  origin_ = {static_cast<float>(minX), static_cast<float>(minY)};
  cellSize_ = static_cast<float>(cell);
  inverseCell_ = 1.f / cellSize_;
  columns_ = static_cast<int32_t>(countAlong(width));
  rows_ = static_cast<int32_t>(countAlong(height));
  // Cells are only ever added: a smaller fit keeps the others' buffers for the next one.
  cells_.resize(std::max(cells_.size(), static_cast<size_t>(columns_) * static_cast<size_t>(rows_)));
  for (auto& c : cells_) c.clear();
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!e.live) continue;
    e.cells = cellsOf(e.box);
    file(i, e.cells);
  }
  outside_ = 0;
  fitted_ = true;
}

// New boxes for every area; those that moved or were switched on or off are refiled and
// listed in moved_.
void ContactWorld::refreshEntries() {
  constexpr float kFar = std::numeric_limits<float>::max();
  const float right = origin_.x + cellSize_ * static_cast<float>(columns_);
  const float top = origin_.y + cellSize_ * static_cast<float>(rows_);
  moved_.clear();
  outside_ = 0;
  size_t live = 0;
  const uint32_t count = static_cast<uint32_t>(entries_.size());
  for (uint32_t i = 0; i < count; ++i) {
    // The areas and their objects lie all over the heap: ask for them a few entries ahead.
    if (i + kAreaLookahead < count) __builtin_prefetch(entries_[i + kAreaLookahead].area);
    if (i + kObjectLookahead < count) __builtin_prefetch(&entries_[i + kObjectLookahead].area->gameObject());
    Entry& e = entries_[i];
    Box box{kFar, kFar, kFar, kFar};
    bool nowLive = isLive(*e.area);
    if (nowLive) {
      Box world = boxOf(*e.area);
      nowLive = isFinite(world);  // a box thrown out of the world by a script touches nothing
      if (nowLive) box = world;
    }
    e.moved = nowLive != e.live || (nowLive && !sameBox(box, e.box));
    if (nowLive) {
      ++live;
      if (box.minX < origin_.x || box.minY < origin_.y || box.maxX > right || box.maxY > top) ++outside_;
    }
    if (!e.moved) continue;
    moved_.push_back(i);
    if (fitted_) {
      const CellRange cells = nowLive ? cellsOf(box) : CellRange{};
      if (!(e.live && nowLive && cells == e.cells)) {
        if (e.live) unfile(i, e.cells);
        if (nowLive) file(i, cells);
      }
      e.cells = cells;
    }
    e.live = nowLive;
    e.box = box;
  }
  if (!fitted_ || outside_ > live / 4 + 8) fitGrid();
}

// Each moved area against what shares a cell with it. A pair is taken in one cell only (the
// first that both cover), and a pair of two moved areas from the lower entry only.
void ContactWorld::findPairsOfMoved() {
  found_.clear();
  for (uint32_t i : moved_) {
    const Entry& e = entries_[i];
    if (!e.live) continue;
    const CellRange& r = e.cells;
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x)
        for (uint32_t j : cells_[static_cast<size_t>(y * columns_ + x)]) {
          const Entry& o = entries_[j];
          if (j == i || (o.moved && j < i)) continue;
          if (x != std::max(r.x0, o.cells.x0) || y != std::max(r.y0, o.cells.y0)) continue;
          if (!(e.body || o.body) || !e.box.overlaps(o.box) || !mayTouch(e, o)) continue;
          found_.push_back(pairOf(i, j));
        }
  }
}

void ContactWorld::diffWithPrevious() {
  auto eventOf = [&](ContactEvent::Kind kind, const Pair& pair) {
    const Entry& a = entries_[pair.first];
    const Entry& b = entries_[pair.second];
    return ContactEvent{kind, a.area, b.area, a.scripted, b.scripted};
  };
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
}

const std::vector<ContactEvent>& ContactWorld::step() {
  refreshEntries();
  findPairsOfMoved();
  // Pairs of two areas that stayed where they were still touch; the rest was just found.
  kept_.clear();
  for (const Pair& p : previous_)
    if (!entries_[p.first].moved && !entries_[p.second].moved) kept_.push_back(p);
  auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
  std::sort(found_.begin(), found_.end(), byKey);
  current_.clear();
  std::merge(kept_.begin(), kept_.end(), found_.begin(), found_.end(), std::back_inserter(current_), byKey);
  diffWithPrevious();
  return events_;
}

std::vector<std::pair<TriggerArea*, TriggerArea*>> ContactWorld::allPairsOverlaps() const {
  // Each box once, then every pair: the plain search the grid must agree with and beat.
  std::vector<Entry> live;
  live.reserve(entries_.size());
  for (const Entry& e : entries_) {
    Box box = e.area->worldBox();
    if (isLive(*e.area) && isFinite(box)) live.push_back({e.area, box, {}, true, false, e.body, false});
  }
  std::vector<std::pair<TriggerArea*, TriggerArea*>> pairs;
  for (size_t i = 0; i < live.size(); ++i)
    for (size_t j = i + 1; j < live.size(); ++j)
      if (live[i].box.overlaps(live[j].box) && mayTouch(live[i], live[j]))
        pairs.push_back(ordered(live[i].area, live[j].area));
  std::sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) {
    return x.first->id != y.first->id ? x.first->id < y.first->id : x.second->id < y.second->id;
  });
  return pairs;
}

}  // namespace sw
