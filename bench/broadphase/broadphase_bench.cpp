// Our contact search against Box2D's broadphase, side by side in one process, on the same
// boxes and the same moves. The baseline uses b2DynamicTree as Box2D's own broadphase does:
// only re-inserted (fat box left) proxies are queried, candidate pairs are kept while their
// fat boxes overlap, the exact boxes decide contact, then the same sorted enter / stay / leave
// diff. Before timing, each workload runs both searches and checks that their pairs agree at
// every step. Box2D is linked into this program only, never into the game.
#include <benchmark/benchmark.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/reflection.h"
#include "engine/scene.h"

namespace sw {
namespace {

// Deterministic spread of numbers in [0, 1).
float spread(int i, int salt) {
  unsigned x = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
  x ^= x >> 15;
  x *= 2246822519u;
  x ^= x >> 13;
  return static_cast<float>(x % 10000) / 10000.f;
}

// N boxes of 0.4 to 1.4 units in a world of 50·√(N/300) units square (or as wide as sixteen
// of its heights, the same area); every tenth box, or every box, drifts each step.
struct Workload {
  int boxes;
  bool allMoving;
  bool wide;

  float width() const { return 50.f * std::sqrt(boxes / 300.f) * (wide ? 4.f : 1.f); }
  float height() const { return 50.f * std::sqrt(boxes / 300.f) / (wide ? 4.f : 1.f); }
  bool moves(int i) const { return allMoving || i % 10 == 0; }
  Vec2 start(int i) const { return {spread(i, 1) * width(), spread(i, 2) * height()}; }
  Vec2 size(int i) const { return {0.4f + spread(i, 3), 0.4f + spread(i, 4)}; }
  // Where a moving box is at a step: a slow wander about its start, as characters walk.
  Vec2 at(int i, int step) const {
    Vec2 s = start(i);
    const float t = static_cast<float>(step) * 0.05f + static_cast<float>(i);
    return {s.x + std::sin(t) * 3.f, s.y + std::cos(t * 0.7f) * 1.5f};
  }
};

// The box our engine computes for an unturned root object with its area at the centre.
Box boxAt(Vec2 p, Vec2 size) {
  const float halfW = std::abs(size.x) * 0.5f, halfH = std::abs(size.y) * 0.5f;
  return {p.x - halfW, p.y - halfH, p.x + halfW, p.y + halfH};
}

uint64_t digestAdd(uint64_t digest, uint32_t a, uint32_t b) {
  uint64_t pair = static_cast<uint64_t>(a) << 32 | b;
  digest ^= pair + 0x9e3779b97f4a7c15ull + (digest << 6) + (digest >> 2);
  return digest;
}

template <class T>
T& add(GameObject& object) {
  const ComponentType* type = TypeRegistry::instance().find(typeid(T));
  return static_cast<T&>(object.attach(type->instantiate(), &type->name));
}

class OurSearch {
 public:
  explicit OurSearch(const Workload& w) : w_(w) {
    EngineSetup setup;
    setup.prefs = prefs_.get();
    engine_ = std::make_unique<Engine>(setup);
    auto scene = std::make_unique<Scene>(*engine_, 0, "broadphase");
    for (int i = 0; i < w.boxes; ++i) {
      auto object = std::make_unique<GameObject>(*scene, "B" + std::to_string(i), "Untagged");
      Vec2 p = w.start(i);
      object->setLocalPosition({p.x, p.y, 0});
      add<TriggerArea>(*object).size = w.size(i);
      add<Body2D>(*object).kinematic = true;
      objects_.push_back(object.get());
      scene->addRoot(std::move(object));
    }
    engine_->startScene(std::move(scene));
    contacts_ = &engine_->scene()->contacts();
    firstId_ = objects_.front()->component<TriggerArea>().id;
  }

  size_t step(int step) {
    for (int i = 0; i < w_.boxes; ++i) {
      if (!w_.moves(i)) continue;
      Vec2 p = w_.at(i, step);
      objects_[static_cast<size_t>(i)]->setLocalPosition({p.x, p.y, 0});
    }
    return contacts_->step().size();
  }

  uint64_t digest() const {
    uint64_t d = 0;
    contacts_->forEachContact([&](const TriggerArea& a, const TriggerArea& b) {
      d = digestAdd(d, static_cast<uint32_t>(a.id - firstId_), static_cast<uint32_t>(b.id - firstId_));
    });
    return d;
  }
  size_t contacts() const { return contacts_->contactCount(); }

 private:
  Workload w_;
  std::unique_ptr<PreferenceStore> prefs_ = makeMemoryPreferences();
  std::unique_ptr<Engine> engine_;
  std::vector<GameObject*> objects_;
  ContactWorld* contacts_ = nullptr;
  int firstId_ = 0;
};

class Box2DSearch {
 public:
  explicit Box2DSearch(const Workload& w) : w_(w) {
    for (int i = 0; i < w.boxes; ++i) {
      centres_.push_back(w.start(i));
      boxes_.push_back(boxAt(centres_.back(), w.size(i)));
      proxies_.push_back(
          tree_.CreateProxy(aabbOf(boxes_.back()), reinterpret_cast<void*>(static_cast<intptr_t>(i))));
      moveBuffer_.push_back(i);  // Box2D's broadphase queries every new proxy
    }
  }

  size_t step(int step) {
    for (int i = 0; i < w_.boxes; ++i) {
      if (!w_.moves(i)) continue;
      const Vec2 p = w_.at(i, step);
      const size_t k = static_cast<size_t>(i);
      const b2Vec2 displacement(p.x - centres_[k].x, p.y - centres_[k].y);
      centres_[k] = p;
      boxes_[k] = boxAt(p, w_.size(i));
      if (tree_.MoveProxy(proxies_[k], aabbOf(boxes_[k]), displacement)) moveBuffer_.push_back(i);
    }
    findNewCandidates();
    collide();
    return diff();
  }

  // The tree's query callback.
  bool QueryCallback(int32 proxy) {
    const auto other = static_cast<int>(reinterpret_cast<intptr_t>(tree_.GetUserData(proxy)));
    if (other == query_) return true;
    if (tree_.WasMoved(proxy) && other > query_) return true;  // both moved: taken once
    found_.push_back(keyOf(query_, other));
    return true;
  }

  uint64_t digest() const {
    uint64_t d = 0;
    for (uint64_t key : previous_)
      d = digestAdd(d, static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key));
    return d;
  }

 private:
  static b2AABB aabbOf(const Box& box) {
    b2AABB aabb;
    aabb.lowerBound.Set(box.minX, box.minY);
    aabb.upperBound.Set(box.maxX, box.maxY);
    return aabb;
  }
  static uint64_t keyOf(int a, int b) {
    if (b < a) std::swap(a, b);
    return static_cast<uint64_t>(a) << 32 | static_cast<uint32_t>(b);
  }

  void findNewCandidates() {
    found_.clear();
    for (int i : moveBuffer_) {
      query_ = i;
      tree_.Query(this, tree_.GetFatAABB(proxies_[static_cast<size_t>(i)]));
    }
    for (int i : moveBuffer_) tree_.ClearMoved(proxies_[static_cast<size_t>(i)]);
    moveBuffer_.clear();
    std::sort(found_.begin(), found_.end());
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    merged_.clear();
    std::set_union(candidates_.begin(), candidates_.end(), found_.begin(), found_.end(),
                   std::back_inserter(merged_));
    candidates_.swap(merged_);
  }

  // Candidates whose fat boxes parted are dropped; the exact boxes decide the rest.
  void collide() {
    current_.clear();
    size_t kept = 0;
    for (uint64_t key : candidates_) {
      const auto a = static_cast<size_t>(key >> 32), b = static_cast<size_t>(key & 0xffffffffu);
      if (!b2TestOverlap(tree_.GetFatAABB(proxies_[a]), tree_.GetFatAABB(proxies_[b]))) continue;
      candidates_[kept++] = key;
      if (boxes_[a].overlaps(boxes_[b])) current_.push_back(key);
    }
    candidates_.resize(kept);
  }

  size_t diff() {
    events_.clear();
    size_t p = 0, c = 0;
    while (p < previous_.size() || c < current_.size()) {
      if (c == current_.size() || (p < previous_.size() && previous_[p] < current_[c])) {
        events_.push_back({ContactEvent::Leave, previous_[p++]});
      } else if (p == previous_.size() || current_[c] < previous_[p]) {
        events_.push_back({ContactEvent::Enter, current_[c++]});
      } else {
        events_.push_back({ContactEvent::Stay, current_[c++]});
        ++p;
      }
    }
    previous_.swap(current_);
    return events_.size();
  }

  struct Event {
    ContactEvent::Kind kind;
    uint64_t key;
  };
  Workload w_;
  b2DynamicTree tree_;
  std::vector<int32> proxies_;
  std::vector<Vec2> centres_;
  std::vector<Box> boxes_;
  std::vector<int> moveBuffer_;
  int query_ = -1;
  std::vector<uint64_t> found_, merged_, candidates_, current_, previous_;
  std::vector<Event> events_;
};

// Both searches over the same steps; their pairs must agree after every one.
bool agree(const Workload& w, std::string& why) {
  OurSearch ours(w);
  Box2DSearch theirs(w);
  for (int step = 1; step <= 60; ++step) {
    ours.step(step);
    theirs.step(step);
    if (ours.digest() != theirs.digest()) {
      why = "pairs differ at step " + std::to_string(step);
      return false;
    }
  }
  return true;
}

template <class Search>
void run(benchmark::State& state, const Workload& w) {
  std::string why;
  if (!agree(w, why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  Search search(w);
  int step = 0;
  search.step(++step);  // the first step files every box: not a steady step
  for (auto _ : state) benchmark::DoNotOptimize(search.step(++step));
}

const Workload kWorkloads[] = {
    {300, false, false}, {1000, false, false}, {10000, false, false},
    {300, true, false},  {1000, true, false},  {10000, true, false},
    {1000, false, true}, {10000, false, true}, {10000, true, true},
};

std::string nameOf(const Workload& w) {
  return std::to_string(w.boxes) + (w.allMoving ? "/all_moving" : "/10pc_moving") +
         (w.wide ? "/wide" : "/square");
}

const bool registered = [] {
  for (const Workload& w : kWorkloads) {
    benchmark::RegisterBenchmark(("Ours/" + nameOf(w)).c_str(), [w](benchmark::State& s) {
      run<OurSearch>(s, w);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Box2D/" + nameOf(w)).c_str(), [w](benchmark::State& s) {
      run<Box2DSearch>(s, w);
    })->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace sw

BENCHMARK_MAIN();
