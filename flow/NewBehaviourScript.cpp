/*
 * Registers a script without fields or operations under its class name.
 */
#include "flow/NewBehaviourScript.h"

#include "engine/reflection.h"

namespace sw {

const Registration emptyScriptRegistration = ComponentClass<NewBehaviourScript>("NewBehaviourScript");

}  // namespace sw
