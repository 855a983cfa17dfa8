#pragma once
// The switch between the two characters: its two buttons, the two control pads and the
// wait/follow icons of the second character.
#include "engine/script.h"

namespace sw {

class Player_Sc;
class Playaer_02_Sc;

class ChaChange_Bt : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef player_01_Bt;          // shown while the second character is controlled
  ObjectRef player_02_Bt;          // shown while the first character is controlled
  ComponentRef<Player_Sc> player;  // first frame: the hub; its Sub_Palyer is the second character
  ComponentRef<Playaer_02_Sc> player2;
  int32_t state = 0;  // 0: the first character is controlled; 1: the second
  ObjectRef Player_01_Ui;
  ObjectRef Player_02_Ui;
  ObjectRef Sub_Player_Ai_Ui1;  // icon while the second character waits
  ObjectRef Sub_Player_Ai_Ui2;  // icon while it follows

  void onStart() override;

  void is_Change_player01();
  void is_Change_player02();
  void is_Sub_Player_Wait();
  void is_Sub_Player_Follow();
  void is_Sub_Player_icon_close();

 private:
  Playaer_02_Sc& second() const;
};

}  // namespace sw
