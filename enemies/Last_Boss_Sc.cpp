/*
 * Passes clip numbers on to the character found by its tag: music through the character's own
 * script, sounds straight to the manager that script holds. onCreate has to run first, because it
 * fills the reference both relays go through.
 */
#include "enemies/Last_Boss_Sc.h"

#include "engine/reflection.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"

namespace sw {

void Last_Boss_Sc::onCreate() { Palyer = findWithTag("Player"); }

void Last_Boss_Sc::is_BGMPlay(int num) { Palyer->component<Player_Sc>().is_BGM_Play(num); }

// Straight to the hub's first manager rather than through its service.
void Last_Boss_Sc::is_SoundPlay(int num) {
  Palyer->component<Player_Sc>().Sound_Manager->component<Sound_Play_Sc>().is_Play(num);
}

const Registration lastBossRegistration = ComponentClass<Last_Boss_Sc>("Last_Boss_Sc")
                                              .field("Palyer", &Last_Boss_Sc::Palyer)
                                              .op("is_BGMPlay", &Last_Boss_Sc::is_BGMPlay)
                                              .op("is_SoundPlay", &Last_Boss_Sc::is_SoundPlay);

}  // namespace sw
