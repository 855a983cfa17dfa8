#pragma once
// An empty script that some scene objects still carry; it does nothing.
#include "engine/script.h"

namespace sw {

class NewBehaviourScript : public Script {};

}  // namespace sw
