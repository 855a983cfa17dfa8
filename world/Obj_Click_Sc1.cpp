/*
 * Switches the linked object on at a tap, then plays a sound through the Player_Sc of the object
 * that onStart looked up; nothing here switches it off again.
 */
#include "world/Obj_Click_Sc1.h"

#include "engine/reflection.h"
#include "player/Player_Sc.h"

namespace sw {

void Obj_Click_Sc1::onStart() { Player = findWithTag("Player"); }

void Obj_Click_Sc1::onTap() {
  link_OBj->SetActive(true);
  Player->component<Player_Sc>().is_SoundPlay(kSwitchTapSound);
}

const Registration objClick1Registration = ComponentClass<Obj_Click_Sc1>("Obj_Click_Sc1")
                                               .field("link_OBj", &Obj_Click_Sc1::link_OBj)
                                               .field("Player", &Obj_Click_Sc1::Player);

}  // namespace sw
