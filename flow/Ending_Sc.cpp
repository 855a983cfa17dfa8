/*
 * Carries out the steps of the ending as separate operations on the character, its still image,
 * the fade and the monster. onCreate finds the character, and the later steps work through that
 * reference. is_Player_Ben and is_Player_OK belong together: the first puts the image in the
 * character's place, the second undoes it.
 */
#include "flow/Ending_Sc.h"

#include "engine/animator.h"
#include "engine/reflection.h"
#include "flow/flow_checks.h"
#include "player/Player_Sc.h"

namespace sw {

namespace {
// These are written straight into Player_Sc's Player_State, so they must keep matching the numbers
// that script uses.
constexpr int32_t kHoldState = 4;
constexpr int32_t kStandingRight = 0;
}  // namespace

// The tag lookup finds active objects only. Keeping the reference lets is_Player_OK reach the
// character while it is hidden, when a new lookup would miss it.
void Ending_Sc::onCreate() { Player = findWithTag("Player"); }

void Ending_Sc::onStart() {
  enemy_Pos_01 = Enemy_01->position();
  Player_Pos_01 = Player->position();
}

void Ending_Sc::is_Fade() { Fade->component<Animator>().SetTrigger("is_Move"); }

// Same animator as is_Fade, but a different trigger.
void Ending_Sc::is_Fade2() { Fade->component<Animator>().SetTrigger("is_Move2"); }

// NUM counts from 0 and must lie within Text_List: with three texts, 0 to 2.
void Ending_Sc::is_PopUP(int num) { Player->component<Player_Sc>().is_PopUP(Text_List[num]); }

// The hold state goes first, so the hidden character does not walk on.
void Ending_Sc::is_Player_Ben() {
  Player->component<Player_Sc>().Player_State = kHoldState;
  Player->SetActive(false);
  is_Fade();
  Player_Img->SetActive(true);
}

// The character is shown first, then stands facing right from its first frame back.
void Ending_Sc::is_Player_OK() {
  Player_Img->SetActive(false);
  Player->SetActive(true);
  Player->component<Player_Sc>().Player_State = kStandingRight;
}

// Puts nothing back, despite its name. The fade uses the same trigger as in is_Player_Ben, and the
// monster is switched off in the same call, without waiting for the fade to end.
void Ending_Sc::Reset() {
  Player->component<Player_Sc>().is_BGM_Play(kClosingMusic);
  is_Fade();
  Enemy_01->SetActive(false);
}

const Registration endingRegistration = ComponentClass<Ending_Sc>("Ending_Sc")
                                            .field("Player", &Ending_Sc::Player)
                                            .field("Player_Pos_01", &Ending_Sc::Player_Pos_01)
                                            .field("Text_List", &Ending_Sc::Text_List)
                                            .field("Player_Img", &Ending_Sc::Player_Img)
                                            .field("Enemy_01", &Ending_Sc::Enemy_01)
                                            .field("enemy_Pos_01", &Ending_Sc::enemy_Pos_01)
                                            .field("Fade", &Ending_Sc::Fade)
                                            .op("is_Fade", &Ending_Sc::is_Fade)
                                            .op("is_Fade2", &Ending_Sc::is_Fade2)
                                            .op("is_PopUP", &Ending_Sc::is_PopUP)
                                            .op("is_Player_Ben", &Ending_Sc::is_Player_Ben)
                                            .op("is_Player_OK", &Ending_Sc::is_Player_OK)
                                            .op("Reset", &Ending_Sc::Reset)
                                            .check(flow_checks::kEndingRule, flow_checks::checkEnding);

}  // namespace sw
