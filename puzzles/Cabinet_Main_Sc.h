#pragma once
// The cabinet: unlocks its drawers, and when the first six stand in the right pattern an item
// drops out and the way on opens.
#include <array>
#include <cstdint>

#include "engine/script.h"

namespace sw {

class Cabinet_Main_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  List<ObjectRef> Box_Obj_List;
  ObjectRef Drop_Item;
  ObjectRef Player;

  void onStart() override;

  void is_Box_On();
  void Box_Check();
};

// The drawer states that open the cabinet, drawers 0 to 5 in list order (1 open, 0 closed).
inline constexpr std::array<int32_t, 6> kCabinetPattern = {1, 0, 1, 1, 1, 1};
// Sound number of the second sound manager played when the item drops.
inline constexpr int kCabinetDropSound = 18;

}  // namespace sw
