#pragma once
// The opening/title scene's script: sets the screen, loads a numbered scene, opens the two
// store pages and quits.
#include "engine/script.h"

namespace sw {

class Op_ANim_Sc : public Script {
 public:
  ObjectRef Player;
  ObjectRef Back_Ground;
  Vec3 Back_Ground_Pos;
  Vec3 Back_Ground_Old_Pos;

  void onCreate() override;

  void is_Sc_Load(int num);
  void is_Bang_01();
  void is_Bang_02();
  void is_Exit();
};

}  // namespace sw
