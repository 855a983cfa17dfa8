#pragma once
// A contact area that starts another object's animation: whatever enters it fires "is_Move" on
// that object's animator, every time.
#include <string>

#include "engine/script.h"

namespace sw {

class Anim_Event_Sccc : public Script {
 public:
  ObjectRef Event_Obj;          // its animator receives "is_Move"
  std::string Anim_Event_Text;  // a note for the stage author; the trigger is always "is_Move"

  void onContactEnter(TriggerArea& other) override;
};

}  // namespace sw
