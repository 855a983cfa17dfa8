/*
 * Switches the trigger areas of both attack objects back on in one call, and registers that call
 * as an operation that bindings can name. Nothing here switches the areas off.
 */
#include "enemies/Last_Boss_List_Sc.h"

#include "enemies/enemy_checks.h"
#include "engine/reflection.h"

namespace sw {

void Last_Boss_List_Sc::Atk_Reset() {
  // Both references must be set and carry a trigger area; the check registered below reports a
  // stage that breaks this.
  Atk_obj1->component<TriggerArea>().setEnabled(true);
  Atk_obj2->component<TriggerArea>().setEnabled(true);
}

const Registration lastBossListRegistration = ComponentClass<Last_Boss_List_Sc>("Last_Boss_List_Sc")
                                                  .field("is_Alcol_Num", &Last_Boss_List_Sc::is_Alcol_Num)
                                                  .field("Atk_obj1", &Last_Boss_List_Sc::Atk_obj1)
                                                  .field("Atk_obj2", &Last_Boss_List_Sc::Atk_obj2)
                                                  .op("Atk_Reset", &Last_Boss_List_Sc::Atk_Reset)
                                                  .check(enemy_checks::kRule, enemy_checks::checkBossList);

}  // namespace sw
