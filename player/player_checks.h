#pragma once
// The character's stage checks, declared here for the reflection tables of the classes they
// check: rule "player" (the hub, the ladders, the death events and the numbered sounds that
// bound calls play) and rule "second character" (the second character, the switch, the
// alternate controller, the camera switches and the faces).
#include <string>

namespace sw {

class Camera_Change;
class Camera_On_Sc;
class CheckContext;
class GameObject;
class Player_Face_Change_Sc;
class Player_01_Sc;
class Player_Fallow_Sc;
class SaDari_sc;
class Up_Down_Obj_Sc;
class is_Player_Dead_Sc;

namespace player_checks {

inline const std::string kRule = "player";
inline const std::string kSecondRule = "second character";

void checkLadderSwap(CheckContext& context, const GameObject& object, const Up_Down_Obj_Sc& swap);
void checkLadderEnd(CheckContext& context, const GameObject& object, const SaDari_sc& end);
void checkDeathEvents(CheckContext& context, const GameObject& object, const is_Player_Dead_Sc& deaths);

}  // namespace player_checks

}  // namespace sw
