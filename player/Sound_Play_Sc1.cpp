/*
 * Passes sound and music numbers on to shared objects that are looked up by tag at creation. Two
 * of the calls go straight to a manager's Sound_Play_Sc, while is_SoundPlay2 takes the way through
 * the character.
 */
#include "player/Sound_Play_Sc1.h"

#include "engine/reflection.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"

namespace sw {

void Sound_Play_Sc1::onCreate() {
  // The play methods use these references without testing them, so the tagged objects must be
  // findable by now. The lookups also replace whatever the three fields held before.
  SoundManager = findWithTag("Sound_Manager2");
  BGM_Manager = findWithTag("Bgm_Manager");
  Playerrr = findWithTag("Player");
}

void Sound_Play_Sc1::is_SoundPlay(int num) { SoundManager->component<Sound_Play_Sc>().is_Play(num); }

void Sound_Play_Sc1::is_Bgm_Play(int num) { BGM_Manager->component<Sound_Play_Sc>().is_Play(num); }

// Through the hub, so it reaches the first sound manager.
void Sound_Play_Sc1::is_SoundPlay2(int num) { Playerrr->component<Player_Sc>().is_SoundPlay(num); }

const Registration soundPlay1Registration = ComponentClass<Sound_Play_Sc1>("Sound_Play_Sc1")
                                                .field("SoundManager", &Sound_Play_Sc1::SoundManager)
                                                .field("Playerrr", &Sound_Play_Sc1::Playerrr)
                                                .field("BGM_Manager", &Sound_Play_Sc1::BGM_Manager)
                                                .op("is_SoundPlay", &Sound_Play_Sc1::is_SoundPlay)
                                                .op("is_Bgm_Play", &Sound_Play_Sc1::is_Bgm_Play)
                                                .op("is_SoundPlay2", &Sound_Play_Sc1::is_SoundPlay2);

}  // namespace sw
