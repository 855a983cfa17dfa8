// `stairwell check` rules for the lunging enemy, the pursuer, the boss relays and the enemy
// drops: what their steps, contacts and bound operations reach.
#include <string>

#include "enemies/Enemy_001_Sc.h"
#include "enemies/Enemy_Drop_Sc.h"
#include "enemies/Last_Boss_List_Sc.h"
#include "enemies/Last_Boss_Sc.h"
#include "enemies/RaRa_Sc.h"
#include "enemies/enemy_checks.h"
#include "engine/animator.h"
#include "engine/checks.h"
#include "player/Player_Sc.h"
#include "world/world_checks.h"

namespace sw::enemy_checks {

namespace {

void checkAttackObject(const CheckContext& c, const Place& at, const ObjectRef& attack) {
  c.requireComponent<TriggerArea>(at, attack, "TriggerArea for Atk_Reset",
                                  "but Atk_Reset switches its TriggerArea on");
}

// Every number that a button or an animation drops must name a monster of the list.
void checkDropCall(const CheckContext& c, const BoundCall& call, const Enemy_Drop_Sc& drops) {
  const Place at = call.place();
  if (auto num = c.wholeNumber(at, call.arg)) c.requireTarget(at, drops.Enemy_List, *num);
}

// The sounds that the enemies' animation events play, each through its own manager.
const char* managerOfCall(const std::string& call) {
  if (call == "Enemy_001_Sc.is_Sound_Play") return "Sound_Manager3";
  if (call == "RaRa_Sc.is_Sound_Play" || call == "Last_Boss_Sc.is_SoundPlay") return "Sound_Manager";
  if (call == "RaRa_Sc.is_BGM_Play" || call == "Last_Boss_Sc.is_BGMPlay") return "Bgm_Manager";
  return nullptr;
}

void checkSoundCall(const CheckContext& c, const BoundCall& call) {
  const char* manager = managerOfCall(call.call);
  if (!manager) return;
  const Place at = call.place();
  if (auto num = c.wholeNumber(at, call.arg)) world_checks::requireClip(c, at, manager, *num);
}

void checkEnemyCalls(CheckContext& c) {
  for (const BoundCall& call : c.boundCalls()) {
    if (!call.target) continue;  // the scene loader reports bindings without a target
    auto* drops = call.target->tryComponent<Enemy_Drop_Sc>();
    if (drops && call.call == "Enemy_Drop_Sc.is_Enemy_Drop") checkDropCall(c, call, *drops);
    checkSoundCall(c, call);
  }
}

const bool registered = (registerStageRule(kRule, checkEnemyCalls), true);

}  // namespace

void checkLunger(CheckContext& c, const GameObject& object, const Enemy_001_Sc&) {
  const Place at{object, "Enemy_001_Sc"};
  if (!object.tryComponent<TriggerArea>())
    c.problem(at, "no TriggerArea on the object; strikes cannot reach it and its death fails");
  if (!object.tryComponent<Animator>())
    c.problem(at, "no Animator on the object itself; its lunges and its death fail");
  if (!c.scene().findWithTag("Player"))
    c.problem(at.with("Player"), "no active object tagged \"Player\" to lunge at");
}

void checkPursuer(CheckContext& c, const GameObject& object, const RaRa_Sc&) {
  const Place at{object, "RaRa_Sc"};
  if (!c.tagged<Player_Sc>("Player"))
    c.problem(at.with("Player"), "no active object tagged \"Player\" with a Player_Sc; every frame fails");
  if (!object.tryComponentInChildren<Animator>())
    c.problem(at, "no Animator on the pursuer or its children for its run booleans");
}

void checkBossList(CheckContext& c, const GameObject& object, const Last_Boss_List_Sc& list) {
  const Place at{object, "Last_Boss_List_Sc"};
  checkAttackObject(c, at.with("Atk_obj1"), list.Atk_obj1);
  checkAttackObject(c, at.with("Atk_obj2"), list.Atk_obj2);
}

}  // namespace sw::enemy_checks
