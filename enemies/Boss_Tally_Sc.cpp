#include "enemies/Boss_Tally_Sc.h"

#include "enemies/enemy_checks.h"
#include "engine/animator.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"

namespace sw {

void Boss_Tally_Sc::onCreate() { Player = findWithTag("Player"); }

// Checked every frame rather than at each break: a bottle's death animation only counts on the
// hub, and the decision follows on the next frame, once, whatever order the bottles broke in.
void Boss_Tally_Sc::onUpdate() {
  if (is_Done) return;
  Player_Sc& hub = Player->component<Player_Sc>();
  if (hub.Break_Alcol < Need_Count) return;
  // The boss is reached first: without one nothing is decided and the next frame tries again.
  Animator& boss = Boss->component<Animator>();
  is_Done = true;
  hub.Kill_Boss = true;
  boss.SetTrigger(Anim_Text);
  if (!Clear_Text.empty()) hub.is_PopUP(Clear_Text);
}

const Registration bossTallyRegistration = ComponentClass<Boss_Tally_Sc>("Boss_Tally_Sc")
                                               .field("Player", &Boss_Tally_Sc::Player)
                                               .field("Need_Count", &Boss_Tally_Sc::Need_Count)
                                               .field("Boss", &Boss_Tally_Sc::Boss)
                                               .field("Anim_Text", &Boss_Tally_Sc::Anim_Text)
                                               .field("Clear_Text", &Boss_Tally_Sc::Clear_Text)
                                               .field("is_Done", &Boss_Tally_Sc::is_Done)
                                               .check(enemy_checks::kTallyRule, enemy_checks::checkTally);

}  // namespace sw
