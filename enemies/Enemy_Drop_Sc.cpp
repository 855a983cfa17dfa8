#include "enemies/Enemy_Drop_Sc.h"

#include "engine/reflection.h"
#include "world/list_access.h"

namespace sw {

// The monster's own scripts start when it becomes active.
void Enemy_Drop_Sc::is_Enemy_Drop(int num) { objectAt(Enemy_List, num).SetActive(true); }

const Registration enemyDropRegistration = ComponentClass<Enemy_Drop_Sc>("Enemy_Drop_Sc")
                                               .field("Enemy_List", &Enemy_Drop_Sc::Enemy_List)
                                               .op("is_Enemy_Drop", &Enemy_Drop_Sc::is_Enemy_Drop);

}  // namespace sw
