#pragma once
// Trigger contacts. Each physics step finds the overlapping pairs of enabled areas on active
// objects with a sort-and-sweep along x (the order is kept between steps, so re-sorting is
// nearly linear) that only ever compares pairs with a Body2D on at least one side; it
// compares them with the previous step's pairs and reports enter, stay and leave events. Events are
// dispatched after the search, so no script runs mid-sweep.
#include <cstdint>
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
  // One step: the events of this step, in a stable order (enter and stay by pair, then leave).
  const std::vector<ContactEvent>& step();
  // The same search over all pairs; kept as the measure of the sweep (benchmarks, tests).
  std::vector<std::pair<TriggerArea*, TriggerArea*>> allPairsOverlaps() const;
  size_t contactCount() const { return previous_.size(); }  // after the last step

 private:
  struct Entry {
    TriggerArea* area;
    Box box;
    bool live;
    bool body;      // the object or an ancestor carries a Body2D (fixed once the scene is built)
    bool scripted;  // the object carries a script
  };
  static bool mayTouch(const Entry& a, const Entry& b);
  void sweepPairs(size_t live);

  std::vector<TriggerArea*> areas_;
  std::vector<Entry> sweep_;              // by the left edge of the box
  std::vector<Box> boxes_;                // the live boxes of sweep_, in its order
  std::vector<uint32_t> bodied_, plain_;  // indexes into boxes_ with and without a body, in its order
  struct Pair {
    uint64_t key;  // the two ids, lower first: the order of events
    TriggerArea* a;
    TriggerArea* b;
    bool scriptedA, scriptedB;
  };
  static Pair pairOf(const Entry& a, const Entry& b);
  std::vector<Pair> current_, previous_;
  std::vector<ContactEvent> events_;
};

}  // namespace sw
