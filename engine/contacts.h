#pragma once
// Trigger contacts. Each physics step finds the overlapping pairs of enabled areas on active
// objects, compares them with the previous step's pairs and reports enter, stay and leave
// events. Events are dispatched after the search, so no script runs mid-search.
//
// The search is a uniform grid kept between steps: an area is looked up again only when its
// box moved (or it was switched on or off), and the pairs of two areas that both stayed where
// they were are kept as they are. So a step costs about the number of moving areas, not the
// number of areas, and nothing is allocated once the buffers have grown.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace sw {

class TriggerArea;

struct ContactEvent {
  enum Kind { Enter, Stay, Leave };
  Kind kind;
  TriggerArea* a;
  TriggerArea* b;
  // Whether the areas' objects carry scripts at all: most do not, and need no call.
  bool scriptedA = true;
  bool scriptedB = true;
};

class ContactWorld {
 public:
  void rebuild(const std::vector<TriggerArea*>& areas);
  // One step: the events of this step, in a stable order (by pair of area ids).
  const std::vector<ContactEvent>& step();
  // The same search over all pairs: the reference the grid must agree with (tests, benchmarks).
  std::vector<std::pair<TriggerArea*, TriggerArea*>> allPairsOverlaps() const;
  size_t contactCount() const { return previous_.size(); }  // after the last step
  // The pairs in contact after the last step, lower id first, in id order.
  template <class Visit>
  void forEachContact(Visit&& visit) const {
    for (const Pair& p : previous_) visit(*entries_[p.first].area, *entries_[p.second].area);
  }

 private:
  struct CellRange {
    int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // empty by default
    bool operator==(const CellRange&) const = default;
  };
  struct Entry {
    TriggerArea* area;
    Box box;
    CellRange cells;  // where it is filed in the grid, while live
    bool live;
    bool moved;     // this step: its box changed, or it was switched on or off
    bool body;      // the object or an ancestor carries a Body2D (fixed once the scene is built)
    bool scripted;  // the object carries a script
  };
  struct Pair {
    uint64_t key;            // the two ids, lower first: the order of events
    uint32_t first, second;  // entries, in the order of the key
  };

  static bool mayTouch(const Entry& a, const Entry& b);
  Pair pairOf(uint32_t x, uint32_t y) const;
  void refreshEntries();
  void fitGrid();
  CellRange cellsOf(const Box& box) const;
  void file(uint32_t entry, const CellRange& range);
  void unfile(uint32_t entry, const CellRange& range);
  void findPairsOfMoved();
  void diffWithPrevious();

  std::vector<Entry> entries_;
  // The grid: cells of cellSize_ from origin_, columns by rows; an area is filed in every
  // cell its box covers. Boxes past the edge are filed in the edge cells, so nothing is missed.
  Vec2 origin_{};
  float cellSize_ = 1, inverseCell_ = 1;
  int32_t columns_ = 0, rows_ = 0;
  std::vector<std::vector<uint32_t>> cells_;
  size_t outside_ = 0;  // live areas reaching past the grid's edge: many of them call for a new fit
  bool fitted_ = false;
  std::vector<float> extents_;  // scratch of fitGrid

  std::vector<uint32_t> moved_;
  std::vector<Pair> kept_, found_, current_, previous_;
  std::vector<ContactEvent> events_;
};

}  // namespace sw
