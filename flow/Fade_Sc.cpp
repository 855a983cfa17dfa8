/*
 * Looks up the two managers and the player by tag at the first frame and keeps them for later
 * calls. Sounds, music and the pop-up are handed on to components of those objects, so these calls
 * rely on onStart having run, while the two scene loads need none of them.
 */
#include "flow/Fade_Sc.h"

#include "engine/reflection.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"

namespace sw {

void Fade_Sc::onStart() {
  // The lookups replace whatever the scene stored in these three fields.
  SoundManager = findWithTag("Sound_Manager");
  BgmManager = findWithTag("Bgm_Manager");
  player = findWithTag("Player");
}

void Fade_Sc::is_Sound(int num) { SoundManager->component<Sound_Play_Sc>().is_Play(num); }

// The stage's music number lives on the hub, so a fade can restart the music of any stage.
void Fade_Sc::is_BgmSound() {
  const int music = player->component<Player_Sc>().is_BGM_Num;
  BgmManager->component<Sound_Play_Sc>().is_Play(music);
}

void Fade_Sc::is_PopUP() { player->component<Player_Sc>().is_PopUP(pop_up_Text); }

// Counts on another scene following this one in the build list: from index 4 it loads 5.
// is_NextScene2 takes its index from a field instead.
void Fade_Sc::is_NextScene() { loadScene(currentSceneIndex() + 1); }

void Fade_Sc::is_NextScene2() { loadScene(is_Scene_Num); }

const Registration fadeRegistration = ComponentClass<Fade_Sc>("Fade_Sc")
                                          .field("is_Scene_Num", &Fade_Sc::is_Scene_Num)
                                          .field("SoundManager", &Fade_Sc::SoundManager)
                                          .field("BgmManager", &Fade_Sc::BgmManager)
                                          .field("player", &Fade_Sc::player)
                                          .field("pop_up_Text", &Fade_Sc::pop_up_Text)
                                          .op("is_Sound", &Fade_Sc::is_Sound)
                                          .op("is_BgmSound", &Fade_Sc::is_BgmSound)
                                          .op("is_PopUP", &Fade_Sc::is_PopUP)
                                          .op("is_NextScene", &Fade_Sc::is_NextScene)
                                          .op("is_NextScene2", &Fade_Sc::is_NextScene2);

}  // namespace sw
