// `stairwell check` rules for the lunging enemy, the pursuer, the boss relays and the enemy
// drops: what their steps, contacts and bound operations reach.
#include <string>

#include "app/checker.h"
#include "enemies/Enemy_001_Sc.h"
#include "enemies/Enemy_Drop_Sc.h"
#include "enemies/Last_Boss_List_Sc.h"
#include "enemies/Last_Boss_Sc.h"
#include "enemies/RaRa_Sc.h"
#include "engine/animator.h"
#include "engine/scene.h"
#include "player/Player_Sc.h"
#include "world/world_checks.h"

namespace sw {

namespace {

using world_checks::BoundCall;
using world_checks::Place;
using world_checks::Stage;

bool hasPlayerHub(const Scene& scene) {
  GameObject* player = scene.findWithTag("Player");
  return player && player->tryComponent<Player_Sc>();
}

void checkLunger(const Stage& stage, const GameObject& object) {
  const Place at{stage.report, object, "Enemy_001_Sc"};
  if (!object.tryComponent<TriggerArea>())
    at.problem("no TriggerArea on the object; strikes cannot reach it and its death fails");
  if (!object.tryComponent<Animator>())
    at.problem("no Animator on the object itself; its lunges and its death fail");
  if (!stage.scene.findWithTag("Player"))
    at.with("Player").problem("no active object tagged \"Player\" to lunge at");
}

void checkPursuer(const Stage& stage, const GameObject& object) {
  const Place at{stage.report, object, "RaRa_Sc"};
  if (!hasPlayerHub(stage.scene))
    at.with("Player").problem("no active object tagged \"Player\" with a Player_Sc; every frame fails");
  if (!object.tryComponentInChildren<Animator>())
    at.problem("no Animator on the pursuer or its children for its run booleans");
}

void checkAttackObject(const Place& at, const ObjectRef& attack) {
  if (!attack)
    at.problem("not set, but Atk_Reset switches its TriggerArea on");
  else if (!attack.tryGet()->tryComponent<TriggerArea>())
    at.problem(attack.tryGet()->path() + " has no TriggerArea for Atk_Reset");
}

void checkBossList(const Stage& stage, const GameObject& object, const Last_Boss_List_Sc& list) {
  const Place at{stage.report, object, "Last_Boss_List_Sc"};
  checkAttackObject(at.with("Atk_obj1"), list.Atk_obj1);
  checkAttackObject(at.with("Atk_obj2"), list.Atk_obj2);
}

Place callPlace(const Stage& stage, const BoundCall& call) {
  return {stage.report, *call.source, call.component, call.field,
          call.call + " on " + call.target->path() + ": "};
}

bool wholeNumber(const Place& at, const BoundCall& call, int& num) {
  if (!call.arg.is_number_integer()) {
    at.problem("takes a whole number, got " + call.arg.dump());
    return false;
  }
  num = call.arg.get<int>();
  return true;
}

// Every number that a button or an animation drops must name a monster of the list.
void checkDropCall(const Stage& stage, const BoundCall& call, const Enemy_Drop_Sc& drops) {
  const Place at = callPlace(stage, call);
  int num = 0;
  if (wholeNumber(at, call, num)) world_checks::requireTarget(at, drops.Enemy_List, num);
}

// The sounds that the enemies' animation events play, each through its own manager.
const char* managerOfCall(const std::string& call) {
  if (call == "Enemy_001_Sc.is_Sound_Play") return "Sound_Manager3";
  if (call == "RaRa_Sc.is_Sound_Play" || call == "Last_Boss_Sc.is_SoundPlay") return "Sound_Manager";
  if (call == "RaRa_Sc.is_BGM_Play" || call == "Last_Boss_Sc.is_BGMPlay") return "Bgm_Manager";
  return nullptr;
}

void checkSoundCall(const Stage& stage, const BoundCall& call) {
  const char* manager = managerOfCall(call.call);
  if (!manager) return;
  const Place at = callPlace(stage, call);
  int num = 0;
  if (wholeNumber(at, call, num)) world_checks::requireClip(stage, at, manager, num);
}

void checkEnemyStage(Engine& engine, const Scene& scene, CheckReport& report) {
  const Stage stage(engine, scene, report);
  for (GameObject* object : scene.objects()) {
    if (object->tryComponent<Enemy_001_Sc>()) checkLunger(stage, *object);
    if (object->tryComponent<RaRa_Sc>()) checkPursuer(stage, *object);
    if (auto* list = object->tryComponent<Last_Boss_List_Sc>()) checkBossList(stage, *object, *list);
  }
  for (const BoundCall& call : stage.calls) {
    if (!call.target) continue;  // the scene loader reports bindings without a target
    auto* drops = call.target->tryComponent<Enemy_Drop_Sc>();
    if (drops && call.call == "Enemy_Drop_Sc.is_Enemy_Drop") checkDropCall(stage, call, *drops);
    checkSoundCall(stage, call);
  }
}

const bool registered = (registerStageCheck("enemies.lunging_and_scripted", checkEnemyStage), true);

}  // namespace

}  // namespace sw
