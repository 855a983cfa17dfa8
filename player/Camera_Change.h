#pragma once
// An area that switches from one camera rig to another when any trigger area enters it.
#include "engine/script.h"

namespace sw {

class Camera_Change : public Script {
 public:
  ObjectRef old_Camera;  // switched off on entry
  ObjectRef new_Camera;  // switched on on entry

  void onContactEnter(TriggerArea& other) override;
};

}  // namespace sw
