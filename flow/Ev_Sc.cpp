/*
 * Drives a cut scene: a changing number on a text, fades, sounds, music and the move to the next
 * scene. onUpdate waits until is_Fade2 sets is_Count; no method here clears it, so the number then
 * keeps changing. Sounds and music go through the managers held by the character's Player_Sc, so
 * onCreate must have found the character first.
 */
#include "flow/Ev_Sc.h"

#include <string>

#include "engine/animator.h"
#include "engine/reflection.h"
#include "flow/flow_checks.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"

namespace sw {

namespace {
constexpr int32_t kFramesPerNumber = 8;
constexpr int kLowestNumber = 3;
// The upper bound is exclusive, so the highest number drawn is 665.
constexpr int kPastHighestNumber = 666;
}  // namespace

void Ev_Sc::onCreate() { Player = findWithTag("Player"); }

// Counts updates, not seconds, so the pace follows the frame rate. From a count of 0, the eighth
// update draws a number and starts the count again.
void Ev_Sc::onUpdate() {
  if (!is_Count) return;
  ++count;
  if (count < kFramesPerNumber) return;
  rand_int = randomRange(kLowestNumber, kPastHighestNumber);
  is_Text->setText(std::to_string(rand_int));
  count = 0;
}

void Ev_Sc::is_Fade2() {
  is_Count = true;
  Fade2->component<Animator>().SetTrigger("is_Move");
}

// Uses the character's own fade, not the Fade2 object.
void Ev_Sc::is_Fade3() { Player->component<Player_Sc>().is_Fade(); }

void Ev_Sc::is_soundPlay(int num) {
  Player->component<Player_Sc>().Sound_Manager->component<Sound_Play_Sc>().is_Play(num);
}

void Ev_Sc::is_BGMPlay(int num) {
  GameObject& music = *Player->component<Player_Sc>().BGM_Manager;
  music.component<Sound_Play_Sc>().is_Play(num);
  auto& source = music.component<SoundSource>();
  // The volume is set after is_Play, so soundvol is the last value written, and before
  // applyVolume, so that call works with the new value.
  source.volume = soundvol;
  source.applyVolume();
}

// Relies on the build order: from scene 6 it asks for scene 7.
void Ev_Sc::is_Next_Scene() { loadScene(currentSceneIndex() + 1); }

const Registration evRegistration = ComponentClass<Ev_Sc>("Ev_Sc")
                                        .field("Fade2", &Ev_Sc::Fade2)
                                        .field("is_Text", &Ev_Sc::is_Text)
                                        .field("count", &Ev_Sc::count)
                                        .field("rand_int", &Ev_Sc::rand_int)
                                        .field("is_Count", &Ev_Sc::is_Count)
                                        .field("soundvol", &Ev_Sc::soundvol)
                                        .field("Player", &Ev_Sc::Player)
                                        .op("is_Fade2", &Ev_Sc::is_Fade2)
                                        .op("is_Fade3", &Ev_Sc::is_Fade3)
                                        .op("is_soundPlay", &Ev_Sc::is_soundPlay)
                                        .op("is_BGMPlay", &Ev_Sc::is_BGMPlay)
                                        .op("is_Next_Scene", &Ev_Sc::is_Next_Scene)
                                        .check(flow_checks::kEndingRule, flow_checks::checkCutScene);

}  // namespace sw
