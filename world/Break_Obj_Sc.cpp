#include "world/Break_Obj_Sc.h"

#include <limits>

#include "engine/animator.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"
#include "world/world_checks.h"

namespace sw {

void Break_Obj_Sc::onCreate() { Player = findWithTag("Player"); }

void Break_Obj_Sc::is_Sound_Play(int num) { Player->component<Player_Sc>().is_SoundPlay3(num); }

// Every hit plays the hit sound, the breaking one included; hit points of 0 or less break at the
// first hit.
void Break_Obj_Sc::onContactEnter(TriggerArea& other) {
  col_Name = other;
  if (!other.gameObject().CompareTag("Atk")) return;
  // At the lowest int the points stay put: wrapping round to the highest would never break it.
  if (this_obj_Hp > std::numeric_limits<int32_t>::min()) this_obj_Hp -= 1;
  if (this_Obj_Sound_Num != 0) Player->component<Player_Sc>().is_SoundPlay(this_Obj_Sound_Num);
  if (this_obj_Hp > 0) return;
  component<Animator>().SetTrigger("is_Move");
  // Broken for good: no further hit reaches it.
  component<TriggerArea>().setEnabled(false);
  if (Drop_Item) Drop_Item->SetActive(true);
}

const Registration breakObjRegistration = ComponentClass<Break_Obj_Sc>("Break_Obj_Sc")
                                              .field("Drop_Item", &Break_Obj_Sc::Drop_Item)
                                              .field("this_obj_Hp", &Break_Obj_Sc::this_obj_Hp)
                                              .field("Player", &Break_Obj_Sc::Player)
                                              .field("col_Name", &Break_Obj_Sc::col_Name)
                                              .field("this_Obj_Sound_Num", &Break_Obj_Sc::this_Obj_Sound_Num)
                                              .op("is_Sound_Play", &Break_Obj_Sc::is_Sound_Play)
                                              .check(world_checks::kRelayRule, world_checks::checkBreakable);

}  // namespace sw
