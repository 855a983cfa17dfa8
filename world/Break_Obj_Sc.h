#pragma once
// A breakable object with hit points, struck by areas tagged "Atk" (the weapon's hit area). At
// the last hit it plays its breaking animation, stops taking hits and reveals its drop.
#include <cstdint>

#include "engine/script.h"

namespace sw {

class Break_Obj_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef Drop_Item;  // optional: shown when the object breaks
  int32_t this_obj_Hp = 0;
  ObjectRef Player;
  ComponentRef<TriggerArea> col_Name;  // the other area of the latest contact
  int32_t this_Obj_Sound_Num = 0;      // first manager, every hit; 0 means none

  void onCreate() override;
  void onContactEnter(TriggerArea& other) override;

  void is_Sound_Play(int num);
};

}  // namespace sw
