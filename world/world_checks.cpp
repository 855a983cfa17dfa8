/*
 * Gathers the script calls wired into a scene's buttons and animation events, and offers checks
 * that report broken references as problems. Building a Stage walks the scene's objects once and
 * fills its list of calls, which bound() then searches. The require functions each test one
 * precondition at a given place and report through at.problem(), so a failed check does not stop
 * the ones after it.
 */
#include "world/world_checks.h"

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "player/Sound_Play_Sc.h"

namespace sw::world_checks {

namespace {

void collectButtonCalls(GameObject& object, std::vector<BoundCall>& calls) {
  auto* button = object.tryComponent<Button>();
  if (!button) return;
  const std::pair<const char*, const std::vector<Binding>*> lists[] = {
      {"onClick", &button->onClick}, {"onPress", &button->onPress}, {"onRelease", &button->onRelease}};
  // A binding with no resolvable target is still recorded, with a null target, so the list keeps
  // every binding of the button.
  for (const auto& [field, bindings] : lists)
    for (const Binding& binding : *bindings)
      calls.push_back({binding.target.tryGet(), binding.call, binding.arg, &object, "Button", field});
}

// Animation events call the scripts on the animator's own object.
void collectAnimationCalls(Engine& engine, GameObject& object, std::vector<BoundCall>& calls) {
  auto* animator = object.tryComponent<Animator>();
  if (!animator || animator->controllerPath().empty()) return;
  std::string error;
  auto controller = loadAnimationController(engine.assetsDir(), animator->controllerPath(), error);
  if (!controller) return;  // the scene loader reports unreadable controllers
  for (const AnimationState& state : controller->states)
    for (const AnimationEvent& event : state.events)
      calls.push_back({&object, event.call, event.arg, &object, "Animator", "event " + event.place});
}

}  // namespace

Stage::Stage(Engine& engine, const Scene& scene, CheckReport& report)
    : engine(engine), scene(scene), report(report) {
  for (GameObject* object : scene.objects()) {
    collectButtonCalls(*object, calls);
    collectAnimationCalls(engine, *object, calls);
  }
}

bool Stage::hasAreaTagged(const std::string& tag) const {
  for (TriggerArea* area : scene.areas())
    if (area->gameObject().CompareTag(tag)) return true;
  return false;
}

// Matches on object identity and exact call name, ignoring the argument. Recorded calls with a
// null target never match, because target is a reference to a real object.
bool Stage::bound(const GameObject& target, const std::string& call) const {
  for (const BoundCall& c : calls)
    if (c.target == &target && c.call == call) return true;
  return false;
}

// Returns null once a problem has been reported, so callers must test the result but need not
// report again. With 3 items, index 2 is looked up, while 3 and -1 are reported as outside the
// list.
GameObject* requireTarget(const Place& at, const List<ObjectRef>& list, int index) {
  const std::string name = list.label ? list.label : "the list";
  // Must come before the cast to size_t below, which would turn a negative index into a huge one.
  if (index < 0 || index >= list.Count()) {
    at.problem("target " + std::to_string(index) + " is outside " + name + " (" +
               std::to_string(list.Count()) + " items)");
    return nullptr;
  }
  GameObject* target = list.items()[static_cast<size_t>(index)].tryGet();
  if (!target) at.problem(name + "[" + std::to_string(index) + "] is empty");
  return target;
}

void requireAnimator(const Place& at, const GameObject& target, const std::string& why) {
  if (!target.tryComponent<Animator>()) at.problem(target.path() + " has no animation controller; " + why);
}

// Follows tag to manager, manager to Sound_Play_Sc, then number to clip list, stopping at the
// first broken link, so one call reports at most one problem.
void requireClip(const Stage& stage, const Place& at, const std::string& tag, int num) {
  GameObject* manager = stage.scene.findWithTag(tag);
  if (!manager) {
    at.problem("plays sound " + std::to_string(num) + " but no active object is tagged " + tag);
    return;
  }
  auto* clips = manager->tryComponent<Sound_Play_Sc>();
  if (!clips) {
    at.problem("plays sound " + std::to_string(num) + " but " + manager->path() + " has no Sound_Play_Sc");
    return;
  }
  // Clip numbers start at zero: with 5 clips, 4 passes and 5 is reported.
  if (num < 0 || num >= clips->AudioList.Count())
    at.problem("sound " + std::to_string(num) + " has no clip in " + tag + " (" +
               std::to_string(clips->AudioList.Count()) + " clips)");
}

}  // namespace sw::world_checks
