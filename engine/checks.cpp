/*
 * Walks a loaded scene and collects faults in its data as placed, readable problems.
 * runStageChecks drives it: checkAssets first, then for each chosen rule name the class checks
 * over the scene's objects, followed by the stage rule of that name. The checks share one
 * CheckContext, whose helpers write to its CheckReport and carry on instead of throwing. Stage
 * rules sit in one process-wide map, so a rule must be registered before the run that is to use
 * it.
 */
#include "engine/checks.h"

#include <map>
#include <set>

#include "engine/animation.h"
#include "engine/animation_player.h"
#include "engine/animator.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/reflection.h"

namespace sw {

namespace {

// Built on the first call, so a registration made while other files' statics are still being
// initialised finds a ready map.
std::map<std::string, StageRule>& stageRules() {
  static std::map<std::string, StageRule> rules;
  return rules;
}

std::string count(int n, const char* what) { return std::to_string(n) + " " + what; }

// Unset bindings are kept with a null target, so that a check can still see them. The calls come
// out as onClick, onPress, then onRelease.
void collectButtonCalls(GameObject& object, std::vector<BoundCall>& calls) {
  auto* button = object.tryComponent<Button>();
  if (!button) return;
  const std::pair<const char*, const std::vector<Binding>*> lists[] = {
      {"onClick", &button->onClick}, {"onPress", &button->onPress}, {"onRelease", &button->onRelease}};
  for (const auto& [field, bindings] : lists)
    for (const Binding& binding : *bindings)
      calls.push_back({binding.target.tryGet(), binding.call, binding.arg, &object, "Button", field});
}

// Animation events call the scripts on the animator's own object.
void collectAnimationCalls(Engine& engine, GameObject& object, std::vector<BoundCall>& calls) {
  auto* animator = object.tryComponent<Animator>();
  if (!animator || animator->controllerPath().empty()) return;
  std::string error;
  // BoundCall stores call, argument and place by value, so the collected calls stay valid after
  // this controller goes out of scope.
  auto controller = loadAnimationController(engine.assetsDir(), animator->controllerPath(), error);
  if (!controller) return;  // the scene loader reports unreadable controllers
  for (const AnimationState& state : controller->states)
    for (const AnimationEvent& event : state.events)
      calls.push_back({&object, event.call, event.arg, &object, "Animator", "event " + event.place});
}

// The clips that the scripts' clip fields name must have recipes that can be played.
void checkScriptClips(CheckContext& context, const GameObject& object, const Component& component) {
  const ComponentType* type = TypeRegistry::instance().find(component.typeName());
  if (!type || !type->isScript) return;
  for (const FieldInfo& field : type->fields) {
    if (!field.clips) continue;
    std::vector<std::pair<std::string, std::string>> clips;
    field.clips(component, clips);
    for (const auto& [place, name] : clips)
      if (auto problem = name.empty() ? std::nullopt : context.engine().audio().clipProblem(name))
        context.problem({object, type->name, place}, *problem);
  }
}

// Sprites and clips must exist as assets, and every recipe a scene plays must be sound.
// A flicker the player's "reduce flashing" cannot calm, once per controller.
void checkFlashing(CheckContext& context) {
  // Keyed by controller address, so animators that share one controller give its problems once,
  // placed on the first such object in scene order. Animators without a player are skipped before
  // the insert and do not use up that report.
  std::set<const AnimationController*> seen;
  for (GameObject* o : context.scene().objects()) {
    const Animator* animator = o->tryComponent<Animator>();
    if (!animator || !animator->player() || !seen.insert(&animator->player()->controller()).second) continue;
    for (const AnimationState& state : animator->player()->controller().states)
      if (auto place = unmarkedFlicker(state))
        context.problem({*o, "Animator", "controller"},
                        animator->controllerPath() + ": " + *place +
                            " flickers faster than once a second: mark the state \"flashing\" so that "
                            "reduced flashing can calm it");
  }
}

void checkAssets(CheckContext& context) {
  std::error_code ec;
  const auto& assets = context.engine().assetsDir();
  // With an error code, is_regular_file returns false instead of throwing, so a path that cannot
  // be examined counts as missing. An empty sprite is no problem.
  auto spriteMissing = [&](const Sprite& s) {
    return !s.empty() && !std::filesystem::is_regular_file(assets / s.path, ec);
  };
  for (GameObject* o : context.scene().objects()) {
    if (auto* r = o->tryComponent<SpriteRenderer>(); r && spriteMissing(r->sprite()))
      context.problem({*o, "SpriteRenderer", "sprite"}, "no sprite file " + r->sprite().path);
    if (auto* i = o->tryComponent<Image>(); i && spriteMissing(i->sprite()))
      context.problem({*o, "Image", "sprite"}, "no sprite file " + i->sprite().path);
    if (auto* s = o->tryComponent<SoundSource>(); s && !s->clip.empty())
      if (auto problem = context.engine().audio().clipProblem(s->clip.name))
        context.problem({*o, "SoundSource", "clip"}, *problem);
    for (const auto& component : o->components()) checkScriptClips(context, *o, *component);
  }
  checkFlashing(context);
}

// The class checks of RULE, object by object in scene order.
void runClassChecks(CheckContext& context, const std::string& rule) {
  for (GameObject* object : context.scene().objects())
    for (const auto& component : object->components()) {
      const ComponentType* type = TypeRegistry::instance().find(component->typeName());
      if (!type) continue;
      for (const ClassCheckInfo& check : type->checks)
        if (check.rule == rule) check.run(context, *object, *component);
    }
}

}  // namespace

std::string Place::text() const {
  std::string text = "object " + object->path();
  if (!component.empty()) text += ", component " + component;
  if (!field.empty()) text += ", field " + field;
  return text;
}

// SOURCE is dereferenced, so it must be set although it defaults to null; both collectors above
// fill it. TARGET may be null and then reads "nothing".
Place BoundCall::place() const {
  return {*source, component, field,
          call + " on " + (target ? target->path() : std::string("nothing")) + ": "};
}

void CheckReport::problem(const Place& at, const std::string& what) { problem(at.text(), at.prefix + what); }

void CheckReport::problem(const std::string& where, const std::string& what) {
  problems_.push_back({scene_.empty() ? where : scene_ + ": " + where, what});
}

std::vector<std::string> CheckReport::lines() const {
  std::vector<std::string> lines;
  for (const Problem& p : problems_) lines.push_back(p.text());
  return lines;
}

CheckContext::CheckContext(Engine& engine, const Scene& scene, CheckReport& report)
    : engine_(engine), scene_(scene), report_(report) {}

bool CheckContext::hasAreaTagged(const std::string& tag) const {
  for (TriggerArea* area : scene_.areas())
    if (area->gameObject().CompareTag(tag)) return true;
  return false;
}

bool CheckContext::hasObjectTagged(const std::string& tag) const {
  for (GameObject* object : scene_.objects())
    if (object->CompareTag(tag)) return true;
  return false;
}

GameObject* CheckContext::requireSet(const Place& at, const ObjectRef& ref, const std::string& why) const {
  if (!ref) notSet(at, why);
  return ref.tryGet();
}

// rfind from position 0 can match at the beginning alone, which makes it a prefix test: "but X"
// gives "not set, but X", while "X" gives "not set: X".
void CheckContext::notSet(const Place& at, const std::string& why) const {
  if (why.empty())
    problem(at, "not set");
  else
    problem(at, (why.rfind("but ", 0) == 0 ? "not set, " : "not set: ") + why);
}

// Valid indexes run from 0 to Count() - 1: on a list labelled "doors" with 3 items, index 3 gives
// "target 3 is outside doors (3 items)". The range test must come before the indexing, as the cast
// would turn a negative index into a huge one.
GameObject* CheckContext::requireTarget(const Place& at, const List<ObjectRef>& list, int index) const {
  const std::string name = list.label ? list.label : "the list";
  if (index < 0 || index >= list.Count()) {
    problem(at, "target " + std::to_string(index) + " is outside " + name + " (" +
                    count(list.Count(), "items") + ")");
    return nullptr;
  }
  GameObject* target = list.items()[static_cast<size_t>(index)].tryGet();
  if (!target) problem(at, name + "[" + std::to_string(index) + "] is empty");
  return target;
}

// JSON keeps 2 and 2.0 apart: 2 is accepted, 2.0 is reported. A binding without an argument holds
// null and is reported as "got null".
std::optional<int> CheckContext::wholeNumber(const Place& at, const nlohmann::json& arg) const {
  if (arg.is_number_integer()) return arg.get<int>();
  problem(at, "takes a whole number, got " + arg.dump());
  return std::nullopt;
}

// Stops at the first missing link: the tagged object, then its holder script, then the clip
// number. WORDING picks the text and, with Manager, also the place, since a missing script is then
// reported on the manager instead of at AT.
void CheckContext::requireClip(const Place& at, const ClipList& clips, int num, ClipWording wording) const {
  const std::string sound = "sound " + std::to_string(num);
  if (!clips.manager) {
    problem(at,
            wording == ClipWording::Holds
                ? "plays " + sound + " but no active object tagged " + clips.tag + " has " + clips.holderName
                : "plays " + sound + " but no active object is tagged " + clips.tag);
    return;
  }
  if (!clips.holds) {
    if (wording == ClipWording::Manager)
      problem({*clips.manager, clips.holderName}, "the " + clips.tag + " object has no " + clips.holderName);
    else if (wording == ClipWording::Holds)
      problem(at,
              "plays " + sound + " but no active object tagged " + clips.tag + " has " + clips.holderName);
    else
      problem(at, "plays " + sound + " but " + clips.manager->path() + " has no " + clips.holderName);
    return;
  }
  // There is no return here, so a manager without a SoundSource can also get the clip-number
  // problem below.
  if (wording == ClipWording::Manager && !clips.manager->tryComponent<SoundSource>())
    problem({*clips.manager, "SoundSource"}, "the " + clips.tag + " object has no sound source to play on");
  // Clip numbers start at 0: with 3 clips, 0 to 2 pass, while 3 and -1 are reported.
  if (num >= 0 && num < clips.count) return;
  if (wording == ClipWording::Counted)
    problem(at, sound + " has no clip in " + clips.tag + " (" + count(clips.count, "clips") + ")");
  else
    problem(at, sound + " has no clip in " + clips.tag + ", which holds " + std::to_string(clips.count));
}

// Built on the first request and then kept, so later checks do not load the controllers again. The
// entries hold raw object pointers, so the scene must outlive them, and bindings changed
// afterwards do not show up. The emplace comes before the loop, so a scene without calls is cached
// too.
const std::vector<BoundCall>& CheckContext::boundCalls() const {
  if (calls_) return *calls_;
  calls_.emplace();
  for (GameObject* object : scene_.objects()) {
    collectButtonCalls(*object, *calls_);
    collectAnimationCalls(engine_, *object, *calls_);
  }
  return *calls_;
}

bool CheckContext::bound(const GameObject& target, const std::string& call) const {
  for (const BoundCall& c : boundCalls())
    if (c.target == &target && c.call == call) return true;
  return false;
}

std::string CheckContext::typeName(std::type_index type) const { return componentTypeName(type); }

// A second registration under the same name replaces the first.
void registerStageRule(const std::string& rule, StageRule check) { stageRules()[rule] = std::move(check); }

// The set merges names that have a class check, a stage rule or both, and its sorting gives the
// order that runStageChecks follows. The built-in "assets" is not added here.
std::vector<std::string> stageRuleNames() {
  std::set<std::string> names;
  for (const auto& [name, rule] : stageRules()) names.insert(name);
  for (const ComponentType* type : TypeRegistry::instance().all())
    for (const ClassCheckInfo& check : type->checks) names.insert(check.rule);
  return {names.begin(), names.end()};
}

// checkAssets stands outside the name loop, so "assets" works without being registered. A name in
// ONLY that matches no rule runs nothing and raises no problem.
void runStageChecks(CheckContext& context, const std::set<std::string>& only) {
  auto chosen = [&](const std::string& name) { return only.empty() || only.count(name) > 0; };
  if (chosen("assets")) checkAssets(context);
  for (const std::string& name : stageRuleNames()) {
    if (!chosen(name)) continue;
    runClassChecks(context, name);
    // Uses find rather than operator[], because a name can come from class checks alone and []
    // would insert an empty function whose call throws.
    if (auto it = stageRules().find(name); it != stageRules().end()) it->second(context);
  }
}

}  // namespace sw
