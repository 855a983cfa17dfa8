#pragma once
// Play without a pointer: the interact key (E, gamepad A) taps the nearest thing within the
// character's reach as a finger would, and the item keys (Q, the shoulder buttons) select a slot
// of her bar, which the interact key then uses on that thing (dragged onto it as a finger would
// drag it) or, with nothing in reach or a look-only item, looks at.
#include <cstdint>

#include "engine/script.h"

namespace sw {

class ChaChange_Bt;
class Player_Sc;

class InteractKey : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  float reach = 1.2f;     // world units between her area and a thing's area that still count as in reach
  ObjectRef Ring;         // shown over the selected slot; rides on the camera beside the slots
  int32_t selected = -1;  // the selected slot of the character's bar; -1 none
  ComponentRef<ChaChange_Bt> Switch;  // optional: while it has the second character, he reaches

  void onUpdate() override;

 private:
  ObjectRef selectedSlot(const Player_Sc* hub) const;  // empty when none is selected
  void select(GameObject& player, int step);
  void showRing(GameObject* slot);
  void interact(GameObject& player, GameObject& reacher);
  Routine useOn(Vec2 slot, Vec2 target);
  int busyUntil_ = 0;  // the frame a drag of the interact key is over by
};

}  // namespace sw
