#pragma once
// The ending's script: the ending animation's events call its operations to show the ending's
// texts, fade, stand a still image in for the character and back, and close with music, a
// fade and the monster's exit.
#include <string>

#include "engine/script.h"

namespace sw {

class Ending_Sc : public Script {
 public:
  ObjectRef Player;
  Vec3 Player_Pos_01;  // where the character stood when the ending started
  List<std::string> Text_List;
  ObjectRef Player_Img;
  ObjectRef Enemy_01;
  Vec3 enemy_Pos_01;  // where the monster stood when the ending started
  ObjectRef Fade;

  void onCreate() override;
  void onStart() override;

  void is_Fade();
  void is_Fade2();
  void is_PopUP(int num);
  void is_Player_Ben();
  void is_Player_OK();
  void Reset();
};

inline constexpr int kClosingMusic = 4;  // music manager, Reset

}  // namespace sw
