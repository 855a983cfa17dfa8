/*
 * Switches the sprites on the face renderers: the first frame stores the starting sprites, the
 * special switch copies sprites from separate objects, and the normal switch puts the stored ones
 * back, so it depends on that first frame having run.
 */
#include "player/Player_Face_Change_Sc.h"

#include "engine/reflection.h"

namespace sw {

namespace {
SpriteRenderer& faceOf(const ObjectRef& face) { return face->component<SpriteRenderer>(); }
}  // namespace

// The first face is read without a test and must be assigned; without a second face, its stored
// sprite is simply not filled in.
void Player_Face_Change_Sc::onStart() {
  Player_01_Face_Sprite_Obj_Nomal = faceOf(Player_01_Face_Sprite_Obj).sprite();
  if (Player_02_Face_Sprite_Obj) Player_02_Face_Sprite_Obj_Nomal = faceOf(Player_02_Face_Sprite_Obj).sprite();
}

void Player_Face_Change_Sc::Face_Change_Special() {
  // Only the face is tested, so a stage that assigns a face must assign its special object too.
  // The stored normal sprite is left untouched, which makes repeated calls harmless.
  if (Player_01_Face_Sprite_Obj)
    faceOf(Player_01_Face_Sprite_Obj).setSprite(faceOf(Player_01_Face_Sprite_Obj_Special).sprite());
  if (Player_02_Face_Sprite_Obj)
    faceOf(Player_02_Face_Sprite_Obj).setSprite(faceOf(Player_02_Face_Sprite_Obj_Special).sprite());
}

void Player_Face_Change_Sc::Face_Change_Nomal() {
  if (Player_01_Face_Sprite_Obj) faceOf(Player_01_Face_Sprite_Obj).setSprite(Player_01_Face_Sprite_Obj_Nomal);
  if (Player_02_Face_Sprite_Obj) faceOf(Player_02_Face_Sprite_Obj).setSprite(Player_02_Face_Sprite_Obj_Nomal);
}

const Registration faceChangeRegistration =
    ComponentClass<Player_Face_Change_Sc>("Player_Face_Change_Sc")
        .field("Player_01_Face_Sprite_Obj", &Player_Face_Change_Sc::Player_01_Face_Sprite_Obj)
        .field("Player_02_Face_Sprite_Obj", &Player_Face_Change_Sc::Player_02_Face_Sprite_Obj)
        .field("Player_01_Face_Sprite_Obj_Special", &Player_Face_Change_Sc::Player_01_Face_Sprite_Obj_Special)
        .field("Player_02_Face_Sprite_Obj_Special", &Player_Face_Change_Sc::Player_02_Face_Sprite_Obj_Special)
        .field("Player_01_Face_Sprite_Obj_Nomal", &Player_Face_Change_Sc::Player_01_Face_Sprite_Obj_Nomal)
        .field("Player_02_Face_Sprite_Obj_Nomal", &Player_Face_Change_Sc::Player_02_Face_Sprite_Obj_Nomal)
        .op("Face_Change_Special", &Player_Face_Change_Sc::Face_Change_Special)
        .op("Face_Change_Nomal", &Player_Face_Change_Sc::Face_Change_Nomal);

}  // namespace sw
