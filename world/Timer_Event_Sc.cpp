/*
 * Passes a contact on through two operations: is_Timer_UI_Start shows the display and then calls
 * Camera_Change, which swaps the cameras and fires the drop animation. No state is kept between
 * entries.
 */
#include "world/Timer_Event_Sc.h"

#include "engine/animator.h"
#include "engine/reflection.h"
#include "world/world_checks.h"

namespace sw {

// Any area starts the sequence, and every new entry starts it again.
void Timer_Event_Sc::onContactEnter(TriggerArea& /*other*/) { is_Timer_UI_Start(); }

void Timer_Event_Sc::is_Timer_UI_Start() {
  Timer_Ui->SetActive(true);
  Camera_Change();
}

// Also registered as an operation of its own, so it can run without showing the timer display.
void Timer_Event_Sc::Camera_Change() {
  Camera_01->SetActive(false);
  Camera_02->SetActive(true);
  Drop_Obj->component<Animator>().SetTrigger("is_Move");
}

const Registration timerEventRegistration =
    ComponentClass<Timer_Event_Sc>("Timer_Event_Sc")
        .field("Timer_Ui", &Timer_Event_Sc::Timer_Ui)
        .field("Camera_01", &Timer_Event_Sc::Camera_01)
        .field("Camera_02", &Timer_Event_Sc::Camera_02)
        .field("Drop_Obj", &Timer_Event_Sc::Drop_Obj)
        .op("is_Timer_UI_Start", &Timer_Event_Sc::is_Timer_UI_Start)
        .op("Camera_Change", &Timer_Event_Sc::Camera_Change)
        .check(world_checks::kRelayRule, world_checks::checkTimerEvent);

}  // namespace sw
