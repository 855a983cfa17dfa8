/*
 * Registers Dead_Obj and its one field, Player, for reflection by name.
 */
#include "player/Dead_Obj.h"

#include "engine/reflection.h"

namespace sw {

const Registration deadObjRegistration =
    ComponentClass<Dead_Obj>("Dead_Obj").field("Player", &Dead_Obj::Player);

}  // namespace sw
