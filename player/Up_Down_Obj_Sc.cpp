/*
 * Leaves exactly one of two climb objects switched on after each call, writing both flags outright
 * so that a repeated call changes nothing; the character calls is_Close_Up_Obj when she leaves an
 * "Up" area with Player_State_Flor at 1.
 */
#include "player/Up_Down_Obj_Sc.h"

#include "engine/reflection.h"
#include "player/player_checks.h"

namespace sw {

void Up_Down_Obj_Sc::is_Close_Up_Obj() {
  up_Obj->SetActive(false);
  down_Obj->SetActive(true);
  log("내려가기 활성화");
}

void Up_Down_Obj_Sc::is_Close_Down_Obj() {
  up_Obj->SetActive(true);
  down_Obj->SetActive(false);
  log("올라가기 활성화");
}

const Registration upDownRegistration = ComponentClass<Up_Down_Obj_Sc>("Up_Down_Obj_Sc")
                                            .field("up_Obj", &Up_Down_Obj_Sc::up_Obj)
                                            .field("down_Obj", &Up_Down_Obj_Sc::down_Obj)
                                            .op("is_Close_Up_Obj", &Up_Down_Obj_Sc::is_Close_Up_Obj)
                                            .op("is_Close_Down_Obj", &Up_Down_Obj_Sc::is_Close_Down_Obj)
                                            .check(player_checks::kRule, player_checks::checkLadderSwap);

}  // namespace sw
