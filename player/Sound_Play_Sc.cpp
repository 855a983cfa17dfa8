/*
 * Plays a clip by its number through the one sound source on the same object, so a new request
 * replaces the clip set before it.
 */
#include "player/Sound_Play_Sc.h"

#include "engine/reflection.h"

namespace sw {

void Sound_Play_Sc::is_Play(int num) {
  SoundSource& source = component<SoundSource>();
  source.clip = AudioList[num];
  source.Play();
}

const Registration soundPlayRegistration = ComponentClass<Sound_Play_Sc>("Sound_Play_Sc")
                                               .field("AudioList", &Sound_Play_Sc::AudioList)
                                               .op("is_Play", &Sound_Play_Sc::is_Play);

}  // namespace sw
