/*
 * Registers the marker script by name, with no fields or operations.
 */
#include "enemies/Enemy_Sc.h"

#include "engine/reflection.h"

namespace sw {

const Registration enemyScRegistration = ComponentClass<Enemy_Sc>("Enemy_Sc");

}  // namespace sw
