#pragma once
// An object that works only once the way is open (the character's door flag); before that it
// says it is not ready.
#include <string>

#include "engine/script.h"

namespace sw {

class Link_Obj_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef Move_Obj;  // optional: its animation controller receives Anim_text
  std::string Anim_text;
  std::string PopUp_Text;      // shown when the object works
  std::string Not_Ready_text;  // shown while the door flag is not set
  int32_t item_num = 0;
  bool is_Obj_Ready = false;
  ObjectRef Player;  // first frame: the object tagged "Player"

  void onStart() override;
  void onTap() override;

  void is_Event_On();
};

inline constexpr int kNotReadySound = 2;  // first sound manager

}  // namespace sw
