/*
 * Turns a tap into either a refusal or a move, depending on is_Move_Ok, which
 * Cabinet_Main_Sc::is_Box_On sets. Texts and sounds go through the Player_Sc of the object tagged
 * Player. A move updates the drawer's own state first and then calls Cabinet_Main_Sc::Box_Check,
 * which reads that state back from its list.
 */
#include "puzzles/Cabinet_Box_Sc.h"

#include "engine/animator.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"
#include "puzzles/Cabinet_Main_Sc.h"

namespace sw {

// Replaces whatever the scene stored in Player, and must find an object before the first tap.
void Cabinet_Box_Sc::onCreate() { Player = findWithTag("Player"); }

void Cabinet_Box_Sc::onTap() {
  if (!is_Move_Ok) {
    Player->component<Player_Sc>().is_PopUP(Text);
    Sound_Play(Sound_Num2);
    return;
  }
  gameObject().componentInChildren<Animator>().SetTrigger("is_Move");
  Sound_Play(Sound_Num);
  // Flipped before Box_Check, which would otherwise compare the state from before the tap. Any
  // value other than 0 becomes 0.
  is_Box_State = is_Box_State == 0 ? 1 : 0;
  Main_Box_Sc->component<Cabinet_Main_Sc>().Box_Check();
}

void Cabinet_Box_Sc::Sound_Play(int num) { Player->component<Player_Sc>().is_SoundPlay(num); }

// Set by the drawer's animation; the pattern is tested on the next tap.
void Cabinet_Box_Sc::Box_State(int num) { is_Box_State = num; }

const Registration cabinetBoxRegistration = ComponentClass<Cabinet_Box_Sc>("Cabinet_Box_Sc")
                                                .field("Player", &Cabinet_Box_Sc::Player)
                                                .field("is_Move_Ok", &Cabinet_Box_Sc::is_Move_Ok)
                                                .field("Sound_Num", &Cabinet_Box_Sc::Sound_Num)
                                                .field("Sound_Num2", &Cabinet_Box_Sc::Sound_Num2)
                                                .field("Text", &Cabinet_Box_Sc::Text)
                                                .field("Main_Box_Sc", &Cabinet_Box_Sc::Main_Box_Sc)
                                                .field("is_Box_State", &Cabinet_Box_Sc::is_Box_State)
                                                .op("Sound_Play", &Cabinet_Box_Sc::Sound_Play)
                                                .op("Box_State", &Cabinet_Box_Sc::Box_State);

}  // namespace sw
