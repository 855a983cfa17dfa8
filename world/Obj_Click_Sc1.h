#pragma once
// A tap switches one linked object on.
#include "engine/script.h"

namespace sw {

class Obj_Click_Sc1 : public Script {
 public:
  ObjectRef link_OBj;  // the object a tap switches on
  ObjectRef Player;    // first frame: the object tagged "Player"

  void onStart() override;
  void onTap() override;
};

inline constexpr int kSwitchTapSound = 2;  // first sound manager

}  // namespace sw
