// Stage data that the character, its hub and the ladder scripts rely on. Every problem found here
// would otherwise surface as an engine error in the middle of a contact, a fade or a death.
#include <map>
#include <string>

#include "app/checker.h"
#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "flow/Fade_Sc.h"
#include "player/Memo_Sc.h"
#include "player/Player_Sc.h"
#include "player/SaDari_sc.h"
#include "player/Sound_Play_Sc.h"
#include "player/Text_Box_Sc.h"
#include "player/Up_Down_Obj_Sc.h"
#include "player/is_Player_Dead_Sc.h"
#include "player/sound_checks.h"

namespace sw {

namespace {

constexpr int kDeathSound = 11;  // first sound manager, "Death" areas
constexpr int kFatalClip = 2;    // the character's own list, "is_Dead" areas and death events
constexpr int kDeathMusic = 4;   // music manager, is_Player_Deaddd2

struct Stage {
  Engine& engine;
  const Scene& scene;
  CheckReport& report;
  GameObject* player = nullptr;  // the object tagged "Player"
  Player_Sc* hub = nullptr;      // its Player_Sc, if any

  bool hasAreaTagged(const std::string& tag) const {
    for (TriggerArea* area : scene.areas())
      if (area->gameObject().CompareTag(tag)) return true;
    return false;
  }
};

bool hasComponentNamed(const GameObject& object, const std::string& typeName) {
  for (const auto& component : object.components())
    if (component->typeName() == typeName) return true;
  return false;
}

// ---- Sound numbers ----

void requireManagerClip(const Stage& stage, const std::string& tag, int num, const GameObject& user,
                        const std::string& component, const std::string& field) {
  checkManagerClip(stage.scene, stage.report, tag, num, user, component, field);
}

void requireOwnClip(const Stage& stage, int num, const GameObject& user, const std::string& component,
                    const std::string& field) {
  if (!stage.hub) {
    stage.report.problem(user, component, field,
                         "plays the character's clip " + std::to_string(num) +
                             " but no active object tagged Player has Player_Sc");
    return;
  }
  if (num < 0 || num >= stage.hub->Audio_List.Count())
    stage.report.problem(*stage.player, "Player_Sc", "Audio_List",
                         "clip " + std::to_string(num) + " is played (by " + user.path() +
                             ") but the list holds " + std::to_string(stage.hub->Audio_List.Count()));
  if (!stage.player->tryComponent<SoundSource>())
    stage.report.problem(*stage.player, "SoundSource", "",
                         "the character has no sound source for its own clips");
}

// A call bound to a button or an animation event that plays a numbered sound.
void checkSoundCall(const Stage& stage, const GameObject& target, const std::string& call,
                    const nlohmann::json& arg, const GameObject& place, const std::string& component,
                    const std::string& field) {
  static const std::map<std::string, std::string> managerOf = {
      {"Player_Sc.is_SoundPlay", "Sound_Manager"},
      {"Sound_Play_Sc1.is_SoundPlay2", "Sound_Manager"},
      {"Fade_Sc.is_Sound", "Sound_Manager"},
      {"Player_Sc.is_SoundPlay2", "Sound_Manager2"},
      {"Sound_Play_Sc1.is_SoundPlay", "Sound_Manager2"},
      {"Player_Sc.is_SoundPlay3", "Sound_Manager3"},
      {"Player_Sc.is_BGM_Play", "Bgm_Manager"},
      {"Sound_Play_Sc1.is_Bgm_Play", "Bgm_Manager"}};
  if (call == "Fade_Sc.is_BgmSound") {
    if (stage.hub) requireManagerClip(stage, "Bgm_Manager", stage.hub->is_BGM_Num, place, component, field);
    return;
  }
  if (call == "is_Player_Dead_Sc.is_Player_Deaddd2") {
    requireManagerClip(stage, "Bgm_Manager", kDeathMusic, place, component, field);
    return;
  }
  if (!arg.is_number_integer()) return;
  const int num = arg.get<int>();
  if (auto it = managerOf.find(call); it != managerOf.end()) {
    requireManagerClip(stage, it->second, num, place, component, field);
  } else if (call == "Player_Sc.is_List_Sound") {
    requireOwnClip(stage, num, place, component, field);
  } else if (call == "Sound_Play_Sc.is_Play") {
    auto* clips = target.tryComponent<Sound_Play_Sc>();
    if (clips && (num < 0 || num >= clips->AudioList.Count()))
      stage.report.problem(place, component, field,
                           "sound " + std::to_string(num) + " has no clip in " + target.path() +
                               ", which holds " + std::to_string(clips->AudioList.Count()));
  }
}

void checkBoundSounds(const Stage& stage) {
  for (GameObject* object : stage.scene.objects()) {
    if (auto* button = object->tryComponent<Button>()) {
      const std::pair<const char*, const std::vector<Binding>*> lists[] = {
          {"onClick", &button->onClick}, {"onPress", &button->onPress}, {"onRelease", &button->onRelease}};
      for (const auto& [field, bindings] : lists)
        for (const Binding& binding : *bindings)
          if (GameObject* target = binding.target.tryGet())
            checkSoundCall(stage, *target, binding.call, binding.arg, *object, "Button", field);
    }
    auto* animator = object->tryComponent<Animator>();
    if (!animator || animator->controllerPath().empty()) continue;
    std::string error;
    auto controller = loadAnimationController(stage.engine.assetsDir(), animator->controllerPath(), error);
    if (!controller) continue;  // the loader reports unreadable controllers
    for (const AnimationState& state : controller->states)
      for (const AnimationEvent& event : state.events)
        checkSoundCall(stage, *object, event.call, event.arg, *object, "Animator", "event " + event.place);
  }
}

// ---- The hub ----

void requireSet(const Stage& stage, const ObjectRef& ref, const std::string& field, const std::string& why) {
  if (!ref) stage.report.problem(*stage.player, "Player_Sc", field, "not set: " + why);
}

void checkSharedPanels(const Stage& stage) {
  const Player_Sc& hub = *stage.hub;
  requireSet(stage, hub.Hint_Obj, "Hint_Obj", "hidden on the first frame and on every contact leave");
  requireSet(stage, hub.PopUp, "PopUp", "the first frame shows the stage comment in it");
  if (GameObject* popUp = hub.PopUp.tryGet()) {
    auto* box = popUp->tryComponent<Text_Box_Sc>();
    if (!box)
      stage.report.problem(*stage.player, "Player_Sc", "PopUp", popUp->path() + " has no Text_Box_Sc");
    if (box && !box->is_PopUp_text) stage.report.problem(*popUp, "Text_Box_Sc", "is_PopUp_text", "not set");
    if (!popUp->tryComponent<Animator>())
      stage.report.problem(*stage.player, "Player_Sc", "PopUp",
                           popUp->path() + " has no animator to show it");
  }
  requireSet(stage, hub.Fade, "Fade", "every stage holds a fade panel");
  if (GameObject* fade = hub.Fade.tryGet()) {
    if (!fade->tryComponent<Animator>())
      stage.report.problem(*stage.player, "Player_Sc", "Fade", fade->path() + " has no animator");
    if (!fade->tryComponent<Fade_Sc>())
      stage.report.problem(*stage.player, "Player_Sc", "Fade", fade->path() + " has no Fade_Sc");
  }
  if (GameObject* memo = hub.memo.tryGet()) {
    auto* panel = memo->tryComponent<Memo_Sc>();
    if (!panel) stage.report.problem(*stage.player, "Player_Sc", "memo", memo->path() + " has no Memo_Sc");
    if (panel && !panel->memo_Text) stage.report.problem(*memo, "Memo_Sc", "memo_Text", "not set");
  }
}

// ---- Contacts ----

void checkContactObjects(const Stage& stage) {
  const Player_Sc& hub = *stage.hub;
  if (stage.hasAreaTagged("Death")) {
    GameObject* gameOver = stage.scene.findWithTag("Game_Over");
    if (!gameOver)
      stage.report.problem(*stage.player, "Player_Sc", "Game_Over",
                           "the stage has a \"Death\" area but no active object tagged Game_Over");
    else if (!gameOver->tryComponent<Animator>())
      stage.report.problem(*gameOver, "Animator", "", "the game-over panel has no animator");
    requireManagerClip(stage, "Sound_Manager", kDeathSound, *stage.player, "Player_Sc", "Sound_Manager");
  }
  if (stage.hasAreaTagged("is_Dead")) {
    requireSet(stage, hub.Nose_Img, "Nose_Img", "an \"is_Dead\" area switches the overlay on");
    requireOwnClip(stage, kFatalClip, *stage.player, "Player_Sc", "Audio_List");
    if (hub.is_Dream && !hub.is_Dream_Evnet)
      requireSet(stage, hub.is_Dream_Evnet, "is_Dream_Evnet",
                 "a dream stage resets it on an \"is_Dead\" area");
    if (GameObject* dream = hub.is_Dream_Evnet.tryGet();
        hub.is_Dream && dream && !dream->tryComponent<Animator>())
      stage.report.problem(*stage.player, "Player_Sc", "is_Dream_Evnet", dream->path() + " has no animator");
  }
  if (stage.hasAreaTagged("KeyPad") || stage.hasAreaTagged("Ev_Bt")) {
    GameObject* surface = stage.scene.findWithTag("Obj_Manager");
    if (!surface)
      stage.report.problem(
          *stage.player, "Player_Sc", "Obj_Manager",
          "the stage has a \"KeyPad\" or \"Ev_Bt\" area but no active object tagged Obj_Manager");
    else if (!hasComponentNamed(*surface, "Obj_Click_Sc"))
      stage.report.problem(*surface, "Obj_Click_Sc", "", "the tap surface has no Obj_Click_Sc");
  }
  if (stage.hasAreaTagged("Up")) requireSet(stage, hub.Up_Bt, "Up_Bt", "an \"Up\" area shows it");
  if (stage.hasAreaTagged("Down")) requireSet(stage, hub.Down_Bt, "Down_Bt", "a \"Down\" area shows it");
}

// Leaving an "Up" area on the upper floor switches the ladder through its parent's script.
void checkLadderTops(const Stage& stage) {
  if (!stage.hasAreaTagged("F2")) return;
  for (TriggerArea* area : stage.scene.areas()) {
    const GameObject& up = area->gameObject();
    if (!up.CompareTag("Up")) continue;
    GameObject* parent = up.parent();
    if (!parent)
      stage.report.problem(up, "TriggerArea", "",
                           "an \"Up\" area on a stage with an upper floor needs a parent "
                           "carrying Up_Down_Obj_Sc");
    else if (!parent->tryComponent<Up_Down_Obj_Sc>())
      stage.report.problem(
          *parent, "Up_Down_Obj_Sc", "",
          "missing: leaving its \"Up\" area " + up.name() + " on the upper floor switches the ladder");
  }
}

void checkLadderScripts(const Stage& stage) {
  for (GameObject* object : stage.scene.objects()) {
    if (auto* swap = object->tryComponent<Up_Down_Obj_Sc>()) {
      if (!swap->up_Obj) stage.report.problem(*object, "Up_Down_Obj_Sc", "up_Obj", "not set");
      if (!swap->down_Obj) stage.report.problem(*object, "Up_Down_Obj_Sc", "down_Obj", "not set");
    }
    auto* end = object->tryComponent<SaDari_sc>();
    if (!end || (end->Box_Type != 0 && end->Box_Type != 1)) continue;
    const std::pair<const char*, const ObjectRef*> set[] = {
        {"UP_Box1", &end->UP_Box1},     {"UP_Box2", &end->UP_Box2}, {"Down_Box1", &end->Down_Box1},
        {"Down_Box2", &end->Down_Box2}, {"Up_Obj", &end->Up_Obj},   {"Down_Obj", &end->Down_Obj}};
    for (const auto& [field, ref] : set)
      if (!*ref) stage.report.problem(*object, "SaDari_sc", field, "not set: the ladder switch stops here");
  }
}

void checkDeathEvents(const Stage& stage) {
  for (GameObject* object : stage.scene.objects()) {
    if (!object->tryComponent<is_Player_Dead_Sc>()) continue;
    if (!stage.hub) {
      stage.report.problem(*object, "is_Player_Dead_Sc", "Player",
                           "no active object tagged Player has Player_Sc");
      continue;
    }
    requireSet(stage, stage.hub->Nose_Img, "Nose_Img", "the death events switch the overlay on");
    requireOwnClip(stage, kFatalClip, *object, "is_Player_Dead_Sc", "");
  }
}

void checkPlayerStage(Engine& engine, const Scene& scene, CheckReport& report) {
  Stage stage{engine, scene, report};
  stage.player = scene.findWithTag("Player");
  stage.hub = stage.player ? stage.player->tryComponent<Player_Sc>() : nullptr;
  if (stage.hub) {
    checkSharedPanels(stage);
    checkContactObjects(stage);
    checkLadderTops(stage);
  }
  checkLadderScripts(stage);
  checkDeathEvents(stage);
  checkBoundSounds(stage);
}

const bool registered = (registerStageCheck("player", checkPlayerStage), true);

}  // namespace

// A numbered clip of the manager found by TAG, as the hub finds it at creation.
void checkManagerClip(const Scene& scene, CheckReport& report, const std::string& tag, int num,
                      const GameObject& user, const std::string& component, const std::string& field) {
  GameObject* manager = scene.findWithTag(tag);
  if (!manager) {
    report.problem(user, component, field,
                   "plays sound " + std::to_string(num) + " but no active object is tagged " + tag);
    return;
  }
  auto* clips = manager->tryComponent<Sound_Play_Sc>();
  if (!clips) {
    report.problem(*manager, "Sound_Play_Sc", "", "the " + tag + " object has no Sound_Play_Sc");
    return;
  }
  if (!manager->tryComponent<SoundSource>())
    report.problem(*manager, "SoundSource", "", "the " + tag + " object has no sound source to play on");
  if (num < 0 || num >= clips->AudioList.Count())
    report.problem(user, component, field,
                   "sound " + std::to_string(num) + " has no clip in " + tag + ", which holds " +
                       std::to_string(clips->AudioList.Count()));
}

}  // namespace sw
