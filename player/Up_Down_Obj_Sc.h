#pragma once
// On the parent of a ladder's "Up" area: swaps the climb-up object for the climb-down one once
// the character has reached the upper floor, and back.
#include "engine/script.h"

namespace sw {

class Up_Down_Obj_Sc : public Script {
 public:
  ObjectRef up_Obj;
  ObjectRef down_Obj;

  void is_Close_Up_Obj();
  void is_Close_Down_Obj();
};

}  // namespace sw
