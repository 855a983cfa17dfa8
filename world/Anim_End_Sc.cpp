/*
 * Gives bindings two operations, one that activates every object of a list and one that passes a
 * sound number on to the character's Player_Sc; nothing here runs by itself.
 */
#include "world/Anim_End_Sc.h"

#include "engine/reflection.h"
#include "player/Player_Sc.h"
#include "world/list_access.h"

namespace sw {

// In list order: an empty element stops the rest.
void Anim_End_Sc::is_Obj_Event(int /*num*/) {
  for (int i = 0; i < Obj_List.Count(); ++i) objectAt(Obj_List, i).SetActive(true);
}

// Player is not looked up here, so the scene has to set it to an object carrying a Player_Sc.
void Anim_End_Sc::is_SoundPlay(int num) { Player->component<Player_Sc>().is_SoundPlay2(num); }

const Registration animEndRegistration = ComponentClass<Anim_End_Sc>("Anim_End_Sc")
                                             .field("Player", &Anim_End_Sc::Player)
                                             .field("Obj_List", &Anim_End_Sc::Obj_List)
                                             .op("is_Obj_Event", &Anim_End_Sc::is_Obj_Event)
                                             .op("is_SoundPlay", &Anim_End_Sc::is_SoundPlay);

}  // namespace sw
