/*
 * Checks the state of the character in fallow_Obj every frame and switches its own object off once
 * that character is no longer standing.
 */
#include "player/Player_Fallow_Sc.h"

#include "engine/reflection.h"
#include "player/Playaer_02_Sc.h"

namespace sw {

void Player_Fallow_Sc::onUpdate() {
  const int32_t state = fallow_Obj->component<Playaer_02_Sc>().Sub_Player_State;
  // Lying (6, 7) and down (8, 9) hide the marker as well, and nothing here shows it again.
  if (state != -1 && state != 0) gameObject().SetActive(false);
}

const Registration followMarkerRegistration = ComponentClass<Player_Fallow_Sc>("Player_Fallow_Sc")
                                                  .field("fallow_Obj", &Player_Fallow_Sc::fallow_Obj)
                                                  .field("player_pos", &Player_Fallow_Sc::player_pos);

}  // namespace sw
