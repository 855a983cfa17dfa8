#include "flow/Stage_Clear_Sc.h"

#include "engine/reflection.h"

namespace sw {

void Stage_Clear_Sc::onCreate() {
  useReferenceScreen();
  keepScreenOn();
}

void Stage_Clear_Sc::is_Load_Stage(int num) { loadScene(num); }

// The stage restarts from its scene data; its own Stage_Save_Sc records the progress again.
void Stage_Clear_Sc::Reset_Stage() { loadScene(currentSceneIndex()); }

void Stage_Clear_Sc::is_Exit() { quit(); }

const Registration stageClearRegistration = ComponentClass<Stage_Clear_Sc>("Stage_Clear_Sc")
                                                .op("is_Load_Stage", &Stage_Clear_Sc::is_Load_Stage)
                                                .op("Reset_Stage", &Stage_Clear_Sc::Reset_Stage)
                                                .op("is_Exit", &Stage_Clear_Sc::is_Exit);

}  // namespace sw
