#pragma once
// The notice shown at the first start: flashing lights, sudden sounds and frightening scenes.
// Once the player has read it (its button), it is not shown again.
#include "engine/script.h"

namespace sw {

class Notice_Sc : public Script {
 public:
  ObjectRef Settings;  // the settings window, offered from the notice; may be empty

  void onCreate() override;

  void is_Ok();
  void is_Settings();  // read, and straight to the settings (to reduce the flashing)
};

}  // namespace sw
