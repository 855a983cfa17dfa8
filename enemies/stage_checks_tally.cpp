// `stairwell check` rules for the keeper's bottle tally: a tally that asks for more bottles than
// the stage holds can never end its fight, and one without its boss decides nothing.
#include <string>

#include "app/checker.h"
#include "enemies/Boss_Tally_Sc.h"
#include "enemies/Enemy_Move_Sc.h"
#include "engine/animator.h"
#include "engine/scene.h"
#include "player/Player_Sc.h"

namespace sw {

namespace {

int bottleCount(const Scene& scene) {
  int count = 0;
  for (GameObject* object : scene.objects())
    if (auto* enemy = object->tryComponent<Enemy_Move_Sc>(); enemy && enemy->is_Alcol) ++count;
  return count;
}

void checkTally(const Scene& scene, const GameObject& object, const Boss_Tally_Sc& tally,
                CheckReport& report) {
  GameObject* player = scene.findWithTag("Player");
  if (!player || !player->tryComponent<Player_Sc>())
    report.problem(object, "Boss_Tally_Sc", "Player",
                   "no active object tagged \"Player\" with a Player_Sc to count on");
  if (!tally.Boss)
    report.problem(object, "Boss_Tally_Sc", "Boss", "not set: the tally's trigger goes to it");
  else if (!tally.Boss.tryGet()->tryComponent<Animator>())
    report.problem(object, "Boss_Tally_Sc", "Boss", tally.Boss.tryGet()->path() + " has no Animator");
  const int bottles = bottleCount(scene);
  if (tally.Need_Count < 1 || tally.Need_Count > bottles)
    report.problem(object, "Boss_Tally_Sc", "Need_Count",
                   std::to_string(tally.Need_Count) + " bottles asked for, but the stage holds " +
                       std::to_string(bottles) +
                       " enemies with is_Alcol: the fight is decided at once or never");
}

void checkTallies(Engine&, const Scene& scene, CheckReport& report) {
  for (GameObject* object : scene.objects())
    if (auto* tally = object->tryComponent<Boss_Tally_Sc>()) checkTally(scene, *object, *tally, report);
}

const bool registered = (registerStageCheck("enemies.bottle_tally", checkTallies), true);

}  // namespace

}  // namespace sw
