#pragma once
// Marks an object in the scene as belonging to a death; it has no behaviour of its own.
#include "engine/script.h"

namespace sw {

class Dead_Obj : public Script {
 public:
  ObjectRef Player;
};

}  // namespace sw
