#pragma once
// The options window: back to the main scene, the store page, quitting, and the sound switch
// (the global listener volume, which outlives scene changes).
#include "engine/script.h"

namespace sw {

class OPtion_Sccc : public Script {
 public:
  ObjectRef Sound_On;
  ObjectRef Sound_Off;  // the toggle's picture: active while sound is on
  ObjectRef Window;

  void is_Re();
  void is_Re_V();
  void is_Exit();
  void SoundON();
  void SoundOff();
};

}  // namespace sw
