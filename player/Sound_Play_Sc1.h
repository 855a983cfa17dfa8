#pragma once
// A relay for animation events that play sounds and music through the shared managers.
#include "engine/script.h"

namespace sw {

class Sound_Play_Sc1 : public Script {
 public:
  ObjectRef SoundManager;  // creation: the second sound manager
  ObjectRef Playerrr;      // creation: the controlled character
  ObjectRef BGM_Manager;   // creation: the music manager

  void onCreate() override;

  void is_SoundPlay(int num);
  void is_Bgm_Play(int num);
  void is_SoundPlay2(int num);
};

}  // namespace sw
