#include "world/Anim_Event_Sccc.h"

#include "engine/animator.h"
#include "engine/reflection.h"
#include "world/world_checks.h"

namespace sw {

// No tag test: a character, an enemy or a dragged item all start the animation.
void Anim_Event_Sccc::onContactEnter(TriggerArea& /*other*/) {
  Event_Obj->component<Animator>().SetTrigger("is_Move");
}

const Registration animEventRegistration = ComponentClass<Anim_Event_Sccc>("Anim_Event_Sccc")
                                               .field("Event_Obj", &Anim_Event_Sccc::Event_Obj)
                                               .field("Anim_Event_Text", &Anim_Event_Sccc::Anim_Event_Text)
                                               .check(world_checks::kRelayRule, world_checks::checkAnimEvent);

}  // namespace sw
