/*
 * Makes a tap depend on the character's is_DoorOpen flag: when set, an optional object is animated
 * and a text pops up, otherwise a sound and the not-ready text answer. The flag is read at each
 * tap and never changed here.
 */
#include "world/Link_Obj_Sc.h"

#include "engine/animator.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"

namespace sw {

void Link_Obj_Sc::onStart() { Player = findWithTag("Player"); }

void Link_Obj_Sc::onTap() {
  Player_Sc& player = Player->component<Player_Sc>();
  if (player.is_DoorOpen) {
    is_Event_On();
    return;
  }
  player.is_SoundPlay(kNotReadySound);
  player.is_PopUP(Not_Ready_text);
}

// The pop-up opens even for an empty text: the box is shown with nothing in it.
void Link_Obj_Sc::is_Event_On() {
  // Without a Move_Obj the event still shows its text.
  if (Move_Obj) Move_Obj->component<Animator>().SetTrigger(Anim_text);
  Player->component<Player_Sc>().is_PopUP(PopUp_Text);
}

// is_Event_On is also an operation, and a binding that calls it skips the is_DoorOpen test made in
// onTap.
const Registration linkObjRegistration = ComponentClass<Link_Obj_Sc>("Link_Obj_Sc")
                                             .field("Move_Obj", &Link_Obj_Sc::Move_Obj)
                                             .field("Anim_text", &Link_Obj_Sc::Anim_text)
                                             .field("PopUp_Text", &Link_Obj_Sc::PopUp_Text)
                                             .field("Not_Ready_text", &Link_Obj_Sc::Not_Ready_text)
                                             .field("item_num", &Link_Obj_Sc::item_num)
                                             .field("is_Obj_Ready", &Link_Obj_Sc::is_Obj_Ready)
                                             .field("Player", &Link_Obj_Sc::Player)
                                             .op("is_Event_On", &Link_Obj_Sc::is_Event_On);

}  // namespace sw
