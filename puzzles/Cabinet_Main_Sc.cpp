/*
 * Holds the list of drawers, unlocks them on request and compares their states with
 * kCabinetPattern. Each unlocked drawer calls Box_Check after its tap has changed is_Box_State, so
 * the test sees the new state. A match releases the item and sets is_DoorOpen on the player's hub.
 */
#include "puzzles/Cabinet_Main_Sc.h"

#include "engine/animator.h"
#include "engine/reflection.h"
#include "player/Player_Sc.h"
#include "puzzles/Cabinet_Box_Sc.h"
#include "puzzles/list_checks.h"

namespace sw {

void Cabinet_Main_Sc::onStart() { Player = findWithTag("Player"); }

void Cabinet_Main_Sc::is_Box_On() {
  // Unlocks the whole list, including drawers past the tested six, and leaves their open or closed
  // states alone.
  for (int i = 0; i < Box_Obj_List.Count(); ++i)
    puzzles::element(Box_Obj_List, i).component<Cabinet_Box_Sc>().is_Move_Ok = true;
}

// The cabinet keeps no solved state: every move that leaves the pattern in place drops again.
void Cabinet_Main_Sc::Box_Check() {
  // The first mismatch ends the test: states 1, 0, 1, 1, 1, 0 fail at index 5. Drawers from index
  // 6 on have no influence.
  for (int i = 0; i < static_cast<int>(kCabinetPattern.size()); ++i)
    if (puzzles::element(Box_Obj_List, i).component<Cabinet_Box_Sc>().is_Box_State != kCabinetPattern[i])
      return;
  Drop_Item->SetActive(true);
  Drop_Item->component<Animator>().SetTrigger("is_Move");
  Player_Sc& hub = Player->component<Player_Sc>();
  hub.is_SoundPlay2(kCabinetDropSound);
  hub.is_DoorOpen = true;
}

const Registration cabinetMainRegistration = ComponentClass<Cabinet_Main_Sc>("Cabinet_Main_Sc")
                                                 .field("Box_Obj_List", &Cabinet_Main_Sc::Box_Obj_List)
                                                 .field("Drop_Item", &Cabinet_Main_Sc::Drop_Item)
                                                 .field("Player", &Cabinet_Main_Sc::Player)
                                                 .op("is_Box_On", &Cabinet_Main_Sc::is_Box_On)
                                                 .op("Box_Check", &Cabinet_Main_Sc::Box_Check);

}  // namespace sw
