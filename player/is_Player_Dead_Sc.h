#pragma once
// Deaths called by animation events: both put the character in the hold state, play a death
// sound and start the fade panel.
#include "engine/script.h"

namespace sw {

class is_Player_Dead_Sc : public Script {
 public:
  ObjectRef Player;  // first frame: the object tagged "Player"

  void onStart() override;

  void is_Player_Deaddd();
  void is_Player_Deaddd2();
};

inline constexpr int kDeathMusic = 4;  // music manager, is_Player_Deaddd2

}  // namespace sw
