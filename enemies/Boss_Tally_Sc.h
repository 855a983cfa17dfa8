#pragma once
// The keeper's bottles: once the hub's tally of broken bottles reaches the number the stage
// asks for, the boss counts as killed and its animation gets the trigger that ends the fight.
#include <cstdint>
#include <string>

#include "engine/script.h"

namespace sw {

class Boss_Tally_Sc : public Script {
 public:
  ObjectRef Player;                   // creation: the object tagged "Player"
  int32_t Need_Count = 1;             // bottles to break
  ObjectRef Boss;                     // its Animator gets Anim_Text when the tally is reached
  std::string Anim_Text = "is_Dead";  // trigger fired on Boss
  std::string Clear_Text;             // pop-up when the tally is reached; empty: none
  bool is_Done = false;               // the fight is decided; nothing happens again

  void onCreate() override;
  void onUpdate() override;
};

}  // namespace sw
