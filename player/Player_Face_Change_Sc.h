#pragma once
// Swaps the faces of the two characters between their normal and their special look. The normal
// faces are the sprites they show on the first frame.
#include "engine/assets.h"
#include "engine/script.h"

namespace sw {

class Player_Face_Change_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef Player_01_Face_Sprite_Obj;  // required
  ObjectRef Player_02_Face_Sprite_Obj;  // empty on stages without a second character
  ObjectRef Player_01_Face_Sprite_Obj_Special;
  ObjectRef Player_02_Face_Sprite_Obj_Special;
  Sprite Player_01_Face_Sprite_Obj_Nomal;  // first frame
  Sprite Player_02_Face_Sprite_Obj_Nomal;  // first frame

  void onStart() override;

  void Face_Change_Special();
  void Face_Change_Nomal();
};

}  // namespace sw
