// `stairwell check` rules for the chasing enemies: what their animations and flags rely on.
#include <string>

#include "app/checker.h"
#include "enemies/Enemy_Move_Sc.h"
#include "engine/animator.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/scene.h"

namespace sw {

namespace {

void requireSet(const GameObject& enemy, const ObjectRef& ref, const char* field, const char* why,
                CheckReport& report) {
  if (!ref) report.problem(enemy, "Enemy_Move_Sc", field, std::string("not set, but ") + why);
}

void checkEnemy(const Engine& engine, const Scene& scene, const GameObject& object,
                const Enemy_Move_Sc& enemy, CheckReport& report) {
  if (!scene.findWithTag("Player"))
    report.problem(object, "Enemy_Move_Sc", "Player", "no active object tagged \"Player\" to chase");
  if (!object.tryComponentInChildren<Animator>())
    report.problem(object, "Enemy_Move_Sc", "this_anim", "no Animator on the enemy or its children");
  if (!object.tryComponent<TriggerArea>())
    report.problem(object, "Enemy_Move_Sc", "", "no TriggerArea: taps cannot reach it and its death fails");
  if (enemy.is_Item_Drop) requireSet(object, enemy.Drop_Item, "Drop_Item", "is_Item_Drop is set", report);
  if (enemy.is_Ending) {
    requireSet(object, enemy.Drop_Item2, "Drop_Item2", "is_Ending is set", report);
    requireSet(object, enemy.Drop_Item3, "Drop_Item3", "is_Ending is set", report);
  }
  if (enemy.OnOff_Item && !enemy.OnOff_Item.tryGet()->tryComponent<TriggerArea>())
    report.problem(object, "Enemy_Move_Sc", "OnOff_Item",
                   enemy.OnOff_Item.tryGet()->path() + " has no TriggerArea");
  const bool lastScene = scene.buildIndex() + 1 >= static_cast<int>(engine.buildList().size());
  if ((enemy.is_Key_Enemy || enemy.is_Key_Enemy2) && lastScene)
    report.problem(object, "Enemy_Move_Sc", enemy.is_Key_Enemy ? "is_Key_Enemy" : "is_Key_Enemy2",
                   "a key enemy loads the next scene, but this is the last scene of the build list");
  if (!enemy.SoundList.empty() && !object.tryComponent<SoundSource>())
    report.problem(object, "Enemy_Move_Sc", "SoundList", "no SoundSource on the enemy to play its clips");
}

void checkEnemies(Engine& engine, const Scene& scene, CheckReport& report) {
  for (GameObject* object : scene.objects())
    if (const Enemy_Move_Sc* enemy = object->tryComponent<Enemy_Move_Sc>())
      checkEnemy(engine, scene, *object, *enemy, report);
}

const bool registered = [] {
  registerStageCheck("enemies.chasing", checkEnemies);
  return true;
}();

}  // namespace

}  // namespace sw
