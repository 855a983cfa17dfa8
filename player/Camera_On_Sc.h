#pragma once
// An area that switches an object on when the controlled character (tag "Player") enters it.
#include "engine/script.h"

namespace sw {

class Camera_On_Sc : public Script {
 public:
  ObjectRef obj;

  void onContactEnter(TriggerArea& other) override;
};

}  // namespace sw
