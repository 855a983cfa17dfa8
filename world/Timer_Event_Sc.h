#pragma once
// A contact area that starts a timed sequence: shows the timer display, switches from one camera
// object to another and starts the animation of its drop object.
#include "engine/script.h"

namespace sw {

class Timer_Event_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef Timer_Ui;   // the display carrying TIme_Atk_Sc
  ObjectRef Camera_01;  // switched off
  ObjectRef Camera_02;  // switched on
  ObjectRef Drop_Obj;   // its animator receives "is_Move"

  void onContactEnter(TriggerArea& other) override;

  void is_Timer_UI_Start();
  void Camera_Change();
};

}  // namespace sw
