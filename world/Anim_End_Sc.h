#pragma once
// Operations for animation events and buttons: switch a list of objects on, play a sound of the
// second sound manager.
#include "engine/script.h"

namespace sw {

class Anim_End_Sc : public Script {
 public:
  ObjectRef Player;          // the controlled character, set in the scene
  List<ObjectRef> Obj_List;  // switched on by is_Obj_Event

  void is_Obj_Event(int num);  // NUM is ignored: the whole list is switched on
  void is_SoundPlay(int num);
};

}  // namespace sw
