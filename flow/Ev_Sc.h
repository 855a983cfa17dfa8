#pragma once
// The event script of a cut-scene: relays the scene animation's events to sounds, music at a
// set volume, fades and the next scene, and can run a rapidly changing random number.
#include <cstdint>

#include "engine/script.h"

namespace sw {

class Ev_Sc : public Script {
 public:
  ObjectRef Fade2;
  ComponentRef<TextMesh> is_Text;
  int32_t count = 0;
  int32_t rand_int = 0;
  bool is_Count = false;
  float soundvol = 1;  // the music's volume after is_BGMPlay
  ObjectRef Player;

  void onCreate() override;
  void onUpdate() override;

  void is_Fade2();
  void is_Fade3();
  void is_soundPlay(int num);
  void is_BGMPlay(int num);
  void is_Next_Scene();
};

}  // namespace sw
