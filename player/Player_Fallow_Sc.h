#pragma once
// A marker beside the waiting second character: it hides for good as soon as that character
// walks or crawls.
#include "engine/math.h"
#include "engine/script.h"

namespace sw {

class Player_Fallow_Sc : public Script {
 public:
  ObjectRef fallow_Obj;  // the second character
  Vec3 player_pos;

  void onUpdate() override;
};

}  // namespace sw
