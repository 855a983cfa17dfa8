// Engine benchmarks on a synthetic stage: 300 objects carrying 1,000 trigger areas, a tenth
// of the areas moving every physics step, and animators playing looping clips. Measures one
// headless frame and one contact step, with the all-pairs search as the baseline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/reflection.h"
#include "engine/scene.h"
#include "engine/script.h"
#include "tests/alloc/allocation_counter.h"

namespace sw {
namespace {

constexpr int kObjects = 300;
constexpr int kAreas = 1000;
constexpr int kMoversEvery = 10;    // every tenth object moves: a tenth of the areas
constexpr int kAnimatorsEvery = 5;  // 60 animators
constexpr float kStageWidth = 120;  // world units along x
constexpr float kStageHeight = 12;

// Walks to and fro in its physics steps, as characters and monsters do.
class BenchWalker : public Script {
 public:
  float phase = 0;
  void onFixedStep() override {
    phase += 0.02f;
    Vec3 p = gameObject().localPosition();
    gameObject().setLocalPosition({p.x + std::sin(phase * 3.f) * 0.05f, p.y, p.z});
  }
  void onUpdate() override { benchmark::DoNotOptimize(gameObject().position()); }
};

const Registration benchWalkerRegistration =
    ComponentClass<BenchWalker>("BenchWalker").field("phase", &BenchWalker::phase);

const char* kWalkCycle = R"({ "states": [
  { "name": "Walk", "length": 0.4, "loop": true, "tracks": [
      { "property": "sprite", "keys": [[0, "a.svg"], [0.1, "b.svg"], [0.2, "c.svg"], [0.3, "d.svg"]] },
      { "property": "scale", "keys": [[0, [1, 1]], [0.2, [1.05, 0.95]], [0.4, [1, 1]]] },
      { "property": "alpha", "keys": [[0, 1], [0.4, 0.8]] } ] },
  { "name": "Still" } ],
  "transitions": [ { "from": "Walk", "to": "Still", "bool": "stop" }, { "from": "Still", "to": "Walk", "bool": "stop", "value": false } ] })";

template <class T>
T& add(GameObject& object) {
  const ComponentType* type = TypeRegistry::instance().find(typeid(T));
  return static_cast<T&>(object.attach(type->instantiate(), &type->name));
}

// Deterministic spread of numbers in [0, 1).
float spread(int i, int salt) {
  unsigned x = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
  x ^= x >> 15;
  x *= 2246822519u;
  x ^= x >> 13;
  return static_cast<float>(x % 10000) / 10000.f;
}

struct Stage {
  std::unique_ptr<PreferenceStore> prefs = makeMemoryPreferences();
  std::unique_ptr<Engine> engine;
  std::vector<GameObject*> movers;

  Stage() {
    EngineSetup setup;
    setup.prefs = prefs.get();
    setup.seed = 7;
    engine = std::make_unique<Engine>(setup);
    std::string problem;
    auto walk = parseAnimationController(nlohmann::json::parse(kWalkCycle), "bench/walk.json", problem);
    auto scene = std::make_unique<Scene>(*engine, 0, "bench");
    int areasLeft = kAreas;
    for (int i = 0; i < kObjects; ++i) {
      auto object = std::make_unique<GameObject>(*scene, "Object" + std::to_string(i), "Untagged");
      object->setLocalPosition({spread(i, 1) * kStageWidth, spread(i, 2) * kStageHeight, 0});
      const int areas = areasLeft / (kObjects - i);  // 3 or 4 each, 1,000 in all
      areasLeft -= areas;
      for (int a = 0; a < areas; ++a) {
        auto& area = add<TriggerArea>(*object);
        area.size = {0.4f + spread(i * 7 + a, 3), 0.4f + spread(i * 7 + a, 4)};
        area.offset = {spread(i * 7 + a, 5) * 2 - 1, spread(i * 7 + a, 6) * 2 - 1};
      }
      if (i % kMoversEvery == 0) {
        add<Body2D>(*object).kinematic = true;
        add<BenchWalker>(*object).phase = spread(i, 8);
        movers.push_back(object.get());
      }
      if (i % kAnimatorsEvery == 0) {
        add<SpriteRenderer>(*object);
        add<Animator>(*object).setController(walk);
      }
      scene->addRoot(std::move(object));
    }
    engine->startScene(std::move(scene));
    engine->frame(0.02);
  }

  // Moves the tenth of the areas that walk, as their scripts would in a physics step.
  void moveWalkers(int step) {
    for (size_t i = 0; i < movers.size(); ++i) {
      Vec3 p = movers[i]->localPosition();
      movers[i]->setLocalPosition({p.x + std::sin(step * 0.1f + static_cast<float>(i)) * 0.05f, p.y, p.z});
    }
  }
};

void BM_HeadlessFrame(benchmark::State& state) {
  Stage stage;
  for (int i = 0; i < 10; ++i) stage.engine->frame(0.02);
  test::AllocationScope allocations;
  for (auto _ : state) stage.engine->frame(0.02);  // every frame runs one physics step
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
  state.counters["contacts"] = static_cast<double>(stage.engine->scene()->contacts().contactCount());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_ContactStep(benchmark::State& state) {
  Stage stage;
  ContactWorld& contacts = stage.engine->scene()->contacts();
  int step = 0;
  for (auto _ : state) {
    stage.moveWalkers(++step);  // the same small cost in both measures
    benchmark::DoNotOptimize(contacts.step().size());
  }
  state.counters["contacts"] = static_cast<double>(contacts.contactCount());
}
BENCHMARK(BM_ContactStep)->Unit(benchmark::kMicrosecond);

void BM_ContactAllPairsBaseline(benchmark::State& state) {
  Stage stage;
  ContactWorld& contacts = stage.engine->scene()->contacts();
  int step = 0;
  for (auto _ : state) {
    stage.moveWalkers(++step);  // the same small cost in both measures
    benchmark::DoNotOptimize(contacts.allPairsOverlaps().size());
  }
}
BENCHMARK(BM_ContactAllPairsBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sw

BENCHMARK_MAIN();
