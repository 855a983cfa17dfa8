// `stairwell check` rules for the chasing enemies: what their animations and flags rely on.
#include <string>

#include "enemies/Enemy_Move_Sc.h"
#include "enemies/enemy_checks.h"
#include "engine/animator.h"
#include "engine/checks.h"
#include "engine/components.h"
#include "engine/engine.h"

namespace sw::enemy_checks {

void checkChaser(CheckContext& c, const GameObject& object, const Enemy_Move_Sc& enemy) {
  const Place at{object, "Enemy_Move_Sc"};
  if (!c.scene().findWithTag("Player"))
    c.problem(at.with("Player"), "no active object tagged \"Player\" to chase");
  // Children count here, whereas the TriggerArea and SoundSource tests look at the enemy itself.
  if (!object.tryComponentInChildren<Animator>())
    c.problem(at.with("this_anim"), "no Animator on the enemy or its children");
  if (!object.tryComponent<TriggerArea>())
    c.problem(at, "no TriggerArea: taps cannot reach it and its death fails");
  // Item references matter only once their flag is set, so an enemy that drops nothing may leave
  // them empty.
  if (enemy.is_Item_Drop) c.requireSet(at.with("Drop_Item"), enemy.Drop_Item, "but is_Item_Drop is set");
  if (enemy.is_Ending) {
    c.requireSet(at.with("Drop_Item2"), enemy.Drop_Item2, "but is_Ending is set");
    c.requireSet(at.with("Drop_Item3"), enemy.Drop_Item3, "but is_Ending is set");
  }
  // An unset OnOff_Item is fine; one that is set must carry a trigger area.
  if (enemy.OnOff_Item) c.requireComponent<TriggerArea>(at.with("OnOff_Item"), *enemy.OnOff_Item);
  // With five scenes, index 4 gives 5 >= 5 and is the last, while index 3 gives 4 and still has a
  // successor.
  const bool lastScene = c.scene().buildIndex() + 1 >= static_cast<int>(c.engine().buildList().size());
  // With both flags set there is a single problem, placed at is_Key_Enemy.
  if ((enemy.is_Key_Enemy || enemy.is_Key_Enemy2) && lastScene)
    c.problem(at.with(enemy.is_Key_Enemy ? "is_Key_Enemy" : "is_Key_Enemy2"),
              "a key enemy loads the next scene, but this is the last scene of the build list");
  if (!enemy.SoundList.empty() && !object.tryComponent<SoundSource>())
    c.problem(at.with("SoundList"), "no SoundSource on the enemy to play its clips");
}

}  // namespace sw::enemy_checks
