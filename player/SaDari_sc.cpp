/*
 * Switches a ladder between two opposite sets of objects when the area tagged "Player" enters one
 * of its ends. The contact handler filters by tag, then Box_Type picks SaDari_Move or
 * SaDari_Move2. Both methods write fixed active flags to the same six objects, so entering the
 * same end twice leaves the ladder as it was.
 */
#include "player/SaDari_sc.h"

#include "engine/reflection.h"
#include "player/player_checks.h"

namespace sw {

namespace {
constexpr int32_t kUpEnd = 0;
constexpr int32_t kDownEnd = 1;
}  // namespace

void SaDari_sc::SaDari_Move() {
  // Each object gets the opposite value in SaDari_Move2. An object added to only one of the two
  // methods would not be switched back by the other.
  UP_Box1->SetActive(true);
  UP_Box2->SetActive(true);
  Down_Obj->SetActive(false);
  Down_Box1->SetActive(false);
  Down_Box2->SetActive(false);
  Up_Obj->SetActive(true);
}

void SaDari_sc::SaDari_Move2() {
  UP_Box1->SetActive(false);
  UP_Box2->SetActive(false);
  Down_Obj->SetActive(true);
  Down_Box1->SetActive(true);
  Down_Box2->SetActive(true);
  Up_Obj->SetActive(false);
}

// Only the controlled character switches a ladder; the second one and items pass through.
void SaDari_sc::onContactEnter(TriggerArea& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (Box_Type == kUpEnd) SaDari_Move();
  if (Box_Type == kDownEnd) SaDari_Move2();
}

const Registration saDariRegistration = ComponentClass<SaDari_sc>("SaDari_sc")
                                            .field("Box_Type", &SaDari_sc::Box_Type)
                                            .field("UP_Box1", &SaDari_sc::UP_Box1)
                                            .field("UP_Box2", &SaDari_sc::UP_Box2)
                                            .field("Down_Box1", &SaDari_sc::Down_Box1)
                                            .field("Down_Box2", &SaDari_sc::Down_Box2)
                                            .field("Up_Obj", &SaDari_sc::Up_Obj)
                                            .field("Down_Obj", &SaDari_sc::Down_Obj)
                                            .op("SaDari_Move", &SaDari_sc::SaDari_Move)
                                            .op("SaDari_Move2", &SaDari_sc::SaDari_Move2)
                                            .check(player_checks::kRule, player_checks::checkLadderEnd);

}  // namespace sw
