#pragma once
// A ladder end: when the character steps in, the ladder switches between its up set of objects
// and its down set.
#include <cstdint>

#include "engine/script.h"

namespace sw {

class SaDari_sc : public Script {
 public:
  int32_t Box_Type = 0;  // 0 switches to the up set, 1 to the down set, others do nothing
  ObjectRef UP_Box1;
  ObjectRef UP_Box2;
  ObjectRef Down_Box1;
  ObjectRef Down_Box2;
  ObjectRef Up_Obj;
  ObjectRef Down_Obj;

  void onContactEnter(TriggerArea& other) override;

  void SaDari_Move();
  void SaDari_Move2();
};

}  // namespace sw
