// `stairwell check` rules for the ending, the cut-scene event script, the title scene and the
// sky fade. Each problem here would otherwise be an engine error in the middle of an animation
// event or a button press, or a page turn that leaves the picture book blank.
#include <string>
#include <vector>

#include "app/checker.h"
#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "flow/Ending_Cut_Sc.h"
#include "flow/Ending_Sc.h"
#include "flow/Ev_Sc.h"
#include "flow/Op_ANim_Sc.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"

namespace sw {

namespace {

constexpr int kClosingMusic = 4;  // Ending_Sc.Reset

// An operation call that the scene makes: a button binding or an animation event.
struct BoundCall {
  const GameObject* place;
  std::string component;
  std::string field;
  std::string call;
  nlohmann::json arg;
};

std::vector<BoundCall> boundCalls(Engine& engine, const Scene& scene) {
  std::vector<BoundCall> calls;
  for (GameObject* object : scene.objects()) {
    if (auto* button = object->tryComponent<Button>()) {
      const std::pair<const char*, const std::vector<Binding>*> lists[] = {
          {"onClick", &button->onClick}, {"onPress", &button->onPress}, {"onRelease", &button->onRelease}};
      for (const auto& [field, bindings] : lists)
        for (const Binding& binding : *bindings)
          calls.push_back({object, "Button", field, binding.call, binding.arg});
    }
    auto* animator = object->tryComponent<Animator>();
    if (!animator || animator->controllerPath().empty()) continue;
    std::string error;
    auto controller = loadAnimationController(engine.assetsDir(), animator->controllerPath(), error);
    if (!controller) continue;  // the loader reports unreadable controllers
    for (const AnimationState& state : controller->states)
      for (const AnimationEvent& event : state.events)
        calls.push_back({object, "Animator", "event " + event.place, event.call, event.arg});
  }
  return calls;
}

bool calls(const BoundCall& bound, const std::string& type, const std::string& op) {
  return bound.call == type + "." + op;
}

bool intArgWithin(const BoundCall& bound, int64_t count) {
  return bound.arg.is_number_integer() && bound.arg.get<int64_t>() >= 0 && bound.arg.get<int64_t>() < count;
}

void problem(CheckReport& report, const BoundCall& bound, const std::string& message) {
  report.problem(*bound.place, bound.component, bound.field, bound.call + " " + message);
}

// The hub that the ending and the cut-scene relay to.
Player_Sc* findHub(const Scene& scene) {
  GameObject* player = scene.findWithTag("Player");
  return player ? player->tryComponent<Player_Sc>() : nullptr;
}

// Music and sounds are played through the managers that the hub finds by tag at creation.
int clipCount(const Scene& scene, const std::string& tag) {
  GameObject* manager = scene.findWithTag(tag);
  auto* clips = manager ? manager->tryComponent<Sound_Play_Sc>() : nullptr;
  return clips ? clips->AudioList.Count() : -1;
}

void requireAnimator(CheckReport& report, const GameObject& user, const std::string& component,
                     const std::string& field, const ObjectRef& ref) {
  if (!ref) {
    report.problem(user, component, field, "not set");
    return;
  }
  if (!ref->tryComponent<Animator>())
    report.problem(user, component, field, ref->path() + " has no Animator");
}

void checkEnding(const Scene& scene, const std::vector<BoundCall>& bound, CheckReport& report) {
  for (GameObject* object : scene.objects()) {
    auto* ending = object->tryComponent<Ending_Sc>();
    if (!ending) continue;
    if (!findHub(scene))
      report.problem(*object, "Ending_Sc", "Player", "no active object tagged Player has Player_Sc");
    if (!ending->Player_Img) report.problem(*object, "Ending_Sc", "Player_Img", "not set");
    if (!ending->Enemy_01) report.problem(*object, "Ending_Sc", "Enemy_01", "not set");
    requireAnimator(report, *object, "Ending_Sc", "Fade", ending->Fade);
    const int music = clipCount(scene, "Bgm_Manager");
    if (music < 0)
      report.problem(*object, "Ending_Sc", "",
                     "Reset plays music 4, but no active object tagged Bgm_Manager "
                     "has Sound_Play_Sc");
    else if (music <= kClosingMusic)
      report.problem(*object, "Ending_Sc", "",
                     "Reset plays music 4, but Bgm_Manager holds " + std::to_string(music) + " clips");
    for (const BoundCall& call : bound)
      if (calls(call, "Ending_Sc", "is_PopUP") && !intArgWithin(call, ending->Text_List.Count()))
        problem(report, call,
                "with " + call.arg.dump() + ": Text_List holds " + std::to_string(ending->Text_List.Count()) +
                    " texts");
  }
}

void checkPictureBooks(const Scene& scene, CheckReport& report) {
  for (GameObject* object : scene.objects()) {
    auto* book = object->tryComponent<Ending_Cut_Sc>();
    if (!book) continue;
    const int pages = book->Cut_List.Count();
    if (pages < 2) report.problem(*object, "Ending_Cut_Sc", "Cut_List", "needs at least two pages");
    for (int i = 0; i < pages; ++i)
      if (!book->Cut_List.items()[i])
        report.problem(*object, "Ending_Cut_Sc", "Cut_List", "page " + std::to_string(i) + " is empty");
    if (book->COunt < 0 || book->COunt >= pages)
      report.problem(*object, "Ending_Cut_Sc", "COunt",
                     "start page " + std::to_string(book->COunt) + " is outside the " +
                         std::to_string(pages) + " pages");
    if (!book->bt) report.problem(*object, "Ending_Cut_Sc", "bt", "not set");
  }
}

void checkCutScenes(Engine& engine, const Scene& scene, const std::vector<BoundCall>& bound,
                    CheckReport& report) {
  bool any = false;
  for (GameObject* object : scene.objects()) {
    auto* ev = object->tryComponent<Ev_Sc>();
    if (!ev) continue;
    any = true;
    requireAnimator(report, *object, "Ev_Sc", "Fade2", ev->Fade2);
    if (!ev->is_Text) report.problem(*object, "Ev_Sc", "is_Text", "not set");
    if (!(ev->soundvol >= 0 && ev->soundvol <= 1))
      report.problem(*object, "Ev_Sc", "soundvol", "a volume lies between 0 and 1");
  }
  if (!any) return;
  const int sounds = clipCount(scene, "Sound_Manager");
  const int music = clipCount(scene, "Bgm_Manager");
  const bool hub = findHub(scene) != nullptr;
  const auto sceneCount = static_cast<int64_t>(engine.buildList().size());
  for (const BoundCall& call : bound) {
    const bool relay = calls(call, "Ev_Sc", "is_Fade3") || calls(call, "Ev_Sc", "is_soundPlay") ||
                       calls(call, "Ev_Sc", "is_BGMPlay");
    if (relay && !hub) problem(report, call, "needs an active object tagged Player with Player_Sc");
    if (calls(call, "Ev_Sc", "is_soundPlay") && sounds >= 0 && !intArgWithin(call, sounds))
      problem(report, call,
              "with " + call.arg.dump() + ": Sound_Manager holds " + std::to_string(sounds) + " clips");
    if (calls(call, "Ev_Sc", "is_BGMPlay") && music >= 0 && !intArgWithin(call, music))
      problem(report, call,
              "with " + call.arg.dump() + ": Bgm_Manager holds " + std::to_string(music) + " clips");
    if (calls(call, "Ev_Sc", "is_Next_Scene") && scene.buildIndex() + 1 >= sceneCount)
      problem(report, call, "from the last scene of the build list");
  }
}

void checkTitleLoads(Engine& engine, const std::vector<BoundCall>& bound, CheckReport& report) {
  const auto sceneCount = static_cast<int64_t>(engine.buildList().size());
  for (const BoundCall& call : bound)
    if (calls(call, "Op_ANim_Sc", "is_Sc_Load") && !intArgWithin(call, sceneCount))
      problem(report, call,
              "with " + call.arg.dump() + ": the build list holds " + std::to_string(sceneCount) + " scenes");
}

void checkEndingScenes(Engine& engine, const Scene& scene, CheckReport& report) {
  const auto bound = boundCalls(engine, scene);
  checkEnding(scene, bound, report);
  checkPictureBooks(scene, report);
  checkCutScenes(engine, scene, bound, report);
  checkTitleLoads(engine, bound, report);
}

const bool registered = (registerStageCheck("flow.ending_and_cut_scenes", checkEndingScenes), true);

}  // namespace

}  // namespace sw
