#pragma once
// Touched by the character, it switches a linked object and itself off: it works once.
#include "engine/script.h"

namespace sw {

class Obj_Claer_Sc : public Script {
 public:
  ObjectRef link_Obj;  // switched off together with this object

  void onContactEnter(TriggerArea& other) override;
};

}  // namespace sw
