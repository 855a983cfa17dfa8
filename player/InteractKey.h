#pragma once
// Play without a pointer: the interact key (E, gamepad A) taps the nearest thing within the
// character's reach as a finger would, and the item keys (Q, the shoulder buttons) select a slot
// of her bar, which the interact key then uses on that thing (dragged onto it as a finger would
// drag it) or, with nothing in reach or a look-only item, looks at.
#include <cstdint>
#include <vector>

#include "engine/script.h"

namespace sw {

class ChaChange_Bt;
class Player_Sc;

class InteractKey : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  float reach = 1.2f;  // world units across between her area and a thing's that still count as in reach
  // And above her head: the wall up to the top drawers of a cabinet, short of the floor above,
  // whose things start some 2.7 above her head. Below her feet the reach across counts.
  float reachUp = 2.62f;
  ObjectRef Ring;                     // shown over the selected slot; rides on the camera beside the slots
  int32_t selected = -1;              // the selected slot of the character's bar; -1 none
  ComponentRef<ChaChange_Bt> Switch;  // optional: while it has the second character, he reaches
  ObjectRef Mark;  // shown on the thing the interact key would tap, once the keys are in use

  void onUpdate() override;

 private:
  ObjectRef selectedSlot(const Player_Sc* hub) const;  // empty when none is selected
  void select(GameObject& player, int step);
  void showRing(GameObject* slot);
  void interact(GameObject& player, GameObject& reacher, GameObject* target);
  // The things in reach, lowest first, and which of them is aimed at (nearest, moved up and down
  // by the climb keys when several are in reach), or null.
  GameObject* aimAt(GameObject& player, GameObject& reacher, int step);
  void showMark(GameObject* target);
  Routine useOn(Vec2 slot, Vec2 target);
  int busyUntil_ = 0;                 // the frame a drag of the interact key is over by
  bool keysInUse_ = false;            // an item or interact key has been pressed: the mark follows
  std::vector<GameObject*> inReach_;  // reused every frame
  GameObject* nearest_ = nullptr;     // the nearest thing when the aim was last moved
  int aim_ = 0;                       // steps up (+) or down (-) from the nearest
};

}  // namespace sw
