/*
 * Handles taps and drags on an inventory slot. Item_Manager writes the slot's record, and is_Drag
 * then decides which gesture works: a tap opens the item view when it is false, and a drag moves
 * the slot when it is true. onCreate must run first, because the later handlers rely on the
 * manager, character and home position it stores. item_Reset frees the slot so that the manager
 * can fill it again.
 */
#include "inventory/Drag_Sc.h"

#include "engine/reflection.h"
#include "engine/scene.h"
#include "inventory/Item_Manager.h"
#include "player/Player_Sc.h"

namespace sw {

namespace {
constexpr Vec3 kOldPos2{0, 0, 7};
}  // namespace

// The hub's Item_Manager field is set by the character's creation, which must come first.
void Drag_Sc::onCreate() {
  Player = findWithTag("Player");
  item_Managerr = Player->component<Player_Sc>().Item_Manager->component<Item_Manager>();
  player_Sccc = Player->component<Player_Sc>();
  // Kept as a local position, so the slot returns to its place relative to its parent.
  Old_Pos = gameObject().localPosition();
  Old_Pos2 = kOldPos2;
}

// A look-only item opens its view; usable items and empty slots ignore the tap.
void Drag_Sc::onTap() {
  if (is_Drag || this_item_Num == 0) return;
  // The two numbers index separate lists, so items can share one panel and still show different
  // pictures. The picture is set before the panel is activated.
  Obj_Sprite = item_Managerr->item_UI_Sprite_list[Obj_Sprite_num];
  ObjectRef panel = item_Managerr->item_UI_list[Obj_list_num];
  panel->component<Image>().setSprite(Obj_Sprite);
  panel->SetActive(true);
  if (!item_info.empty()) item_Managerr->Ui_Text->setText(item_info);
  if (sound_play_num1 != 0) player_Sccc->is_SoundPlay(sound_play_num1);
  if (sound_play_num2 != 0) player_Sccc->is_SoundPlay2(sound_play_num2);
  if (!MomoText1.empty()) player_Sccc->is_PopUP(MomoText1);
}

// The slot rides on a plane `distance` in front of the camera, under the finger.
void Drag_Sc::onDrag() {
  if (!is_Drag) return;
  const Camera* camera = scene().mainCamera();
  if (!camera) raise("no main camera to drag " + gameObject().path() + " under");
  Vec3 point = pointerWorldPosition();
  // The pointer supplies only x and y. With the camera at z -10 and the default distance of 10,
  // the slot is placed at z 0.
  point.z = camera->gameObject().position().z + distance;
  gameObject().setPosition(point);
}

void Drag_Sc::onRelease() {
  // If item_Reset ran during the drag, is_Drag is already false and the slot is already home.
  if (is_Drag) gameObject().setLocalPosition(Old_Pos);
}

void Drag_Sc::item_Reset() {
  gameObject().setLocalPosition(Old_Pos);
  // this_item_Num and is_item must be cleared together: taps and the pickups' room test read the
  // first, the manager's freeSlot the second. The sound, view and text fields keep their old
  // values until the next item overwrites them.
  this_item_Num = 0;
  is_Drag = false;
  is_item = 0;
  component<SpriteRenderer>().setSprite(Sprite{});
}

void Drag_Sc::is_Active_Obj(ObjectRef obj) { obj->SetActive(true); }

const Registration dragRegistration = ComponentClass<Drag_Sc>("Drag_Sc")
                                          .field("distance", &Drag_Sc::distance)
                                          .field("Old_Pos", &Drag_Sc::Old_Pos)
                                          .field("Old_Pos2", &Drag_Sc::Old_Pos2)
                                          .field("Cameraa", &Drag_Sc::Cameraa)
                                          .field("is_item", &Drag_Sc::is_item)
                                          .field("is_Drag", &Drag_Sc::is_Drag)
                                          .field("this_item_Num", &Drag_Sc::this_item_Num)
                                          .field("sound_play_num1", &Drag_Sc::sound_play_num1)
                                          .field("sound_play_num2", &Drag_Sc::sound_play_num2)
                                          .field("Obj_Sprite_num", &Drag_Sc::Obj_Sprite_num)
                                          .field("MomoText1", &Drag_Sc::MomoText1)
                                          .field("Obj_Sprite", &Drag_Sc::Obj_Sprite)
                                          .field("Obj_list_num", &Drag_Sc::Obj_list_num)
                                          .field("item_info", &Drag_Sc::item_info)
                                          .field("Player", &Drag_Sc::Player)
                                          .field("player_Sccc", &Drag_Sc::player_Sccc)
                                          .field("item_Managerr", &Drag_Sc::item_Managerr)
                                          .op("item_Reset", &Drag_Sc::item_Reset)
                                          .op("is_Active_Obj", &Drag_Sc::is_Active_Obj);

}  // namespace sw
