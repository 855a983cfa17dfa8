#pragma once
// Relays the final boss's animation events to the stage music and the first sound manager.
#include "engine/script.h"

namespace sw {

class Last_Boss_Sc : public Script {
 public:
  ObjectRef Palyer;  // the controlled character

  void onCreate() override;

  void is_BGMPlay(int num);
  void is_SoundPlay(int num);
};

}  // namespace sw
