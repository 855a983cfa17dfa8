/*
 * Prepares the screen when the scene's object is created, then acts only when one of its
 * operations is called. Each of these is a single engine call that leaves nothing behind in the
 * script, so they depend on no order among themselves.
 */
#include "flow/Op_ANim_Sc.h"

#include <string>

#include "engine/reflection.h"
#include "flow/store_links.h"

namespace sw {

void Op_ANim_Sc::onCreate() {
  useReferenceScreen();
  keepScreenOn();
}

// NUM is a build index: with 12 scenes, 0 to 11 are valid. The title rule in ending_stage_checks
// tests the bound calls against that range.
void Op_ANim_Sc::is_Sc_Load(int num) { loadScene(num); }

void Op_ANim_Sc::is_Bang_01() { openLink(std::string(store_links::kTitlePageFirst)); }

void Op_ANim_Sc::is_Bang_02() { openLink(std::string(store_links::kTitlePageSecond)); }

void Op_ANim_Sc::is_Exit() { quit(); }

const Registration opAnimRegistration = ComponentClass<Op_ANim_Sc>("Op_ANim_Sc")
                                            .field("Player", &Op_ANim_Sc::Player)
                                            .field("Back_Ground", &Op_ANim_Sc::Back_Ground)
                                            .field("Back_Ground_Pos", &Op_ANim_Sc::Back_Ground_Pos)
                                            .field("Back_Ground_Old_Pos", &Op_ANim_Sc::Back_Ground_Old_Pos)
                                            .op("is_Sc_Load", &Op_ANim_Sc::is_Sc_Load)
                                            .op("is_Bang_01", &Op_ANim_Sc::is_Bang_01)
                                            .op("is_Bang_02", &Op_ANim_Sc::is_Bang_02)
                                            .op("is_Exit", &Op_ANim_Sc::is_Exit);

}  // namespace sw
