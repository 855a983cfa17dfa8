#pragma once
// The enemies' stage checks, declared here for the reflection tables of the classes they check:
// rule "enemies.chasing" (the chasing enemy) and rule "enemies.lunging_and_scripted" (the
// lunging enemy, the pursuer, the boss relays, and the drops and sounds their calls reach).
#include <string>

namespace sw {

class Boss_Tally_Sc;
class CheckContext;
class Enemy_001_Sc;
class Enemy_Move_Sc;
class GameObject;
class Last_Boss_List_Sc;
class RaRa_Sc;

namespace enemy_checks {

inline const std::string kChaseRule = "enemies.chasing";
inline const std::string kRule = "enemies.lunging_and_scripted";
inline const std::string kTallyRule = "enemies.bottle_tally";

void checkChaser(CheckContext& context, const GameObject& object, const Enemy_Move_Sc& enemy);
void checkLunger(CheckContext& context, const GameObject& object, const Enemy_001_Sc& enemy);
void checkPursuer(CheckContext& context, const GameObject& object, const RaRa_Sc& pursuer);
void checkBossList(CheckContext& context, const GameObject& object, const Last_Boss_List_Sc& list);
// Rule "enemies.bottle_tally": the keeper's tally can be reached and tells its boss.
void checkTally(CheckContext& context, const GameObject& object, const Boss_Tally_Sc& tally);

}  // namespace enemy_checks

}  // namespace sw
