// `stairwell check` rule for the keeper's bottle tally: a tally that asks for more bottles than
// the stage holds can never end its fight, and one without its boss decides nothing.
#include <string>

#include "enemies/Boss_Tally_Sc.h"
#include "enemies/Enemy_Move_Sc.h"
#include "enemies/enemy_checks.h"
#include "engine/animator.h"
#include "engine/checks.h"
#include "player/Player_Sc.h"

namespace sw::enemy_checks {

void checkTally(CheckContext& c, const GameObject& object, const Boss_Tally_Sc& tally) {
  const Place at{object, "Boss_Tally_Sc"};
  if (!c.tagged<Player_Sc>("Player"))
    c.problem(at.with("Player"), "no active object tagged \"Player\" with a Player_Sc to count on");
  if (!tally.Boss)
    c.problem(at.with("Boss"), "not set: the tally's trigger goes to it");
  else if (!tally.Boss.tryGet()->tryComponent<Animator>())
    c.problem(at.with("Boss"), tally.Boss.tryGet()->path() + " has no Animator");
  int bottles = 0;
  c.forEach<Enemy_Move_Sc>(
      [&](const GameObject&, const Enemy_Move_Sc& enemy) { bottles += enemy.is_Alcol ? 1 : 0; });
  if (tally.Need_Count < 1 || tally.Need_Count > bottles)
    c.problem(at.with("Need_Count"),
              std::to_string(tally.Need_Count) + " bottles asked for, but the stage holds " +
                  std::to_string(bottles) + " enemies with is_Alcol: the fight is decided at once or never");
}

}  // namespace sw::enemy_checks
