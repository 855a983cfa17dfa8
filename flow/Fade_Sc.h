#pragma once
// The fade panel's script: its animation events play sounds and music, show a pop-up and load
// the scene that follows a fade.
#include <cstdint>
#include <string>

#include "engine/script.h"

namespace sw {

class Fade_Sc : public Script {
 public:
  int32_t is_Scene_Num = 0;  // what is_NextScene2 loads; the hub's is_Fade4_Next stores it
  ObjectRef SoundManager;    // first frame: the first sound manager
  ObjectRef BgmManager;      // first frame: the music manager
  ObjectRef player;          // first frame: the controlled character
  std::string pop_up_Text;

  void onStart() override;

  void is_Sound(int num);
  void is_BgmSound();
  void is_PopUP();
  void is_NextScene();
  void is_NextScene2();
};

}  // namespace sw
