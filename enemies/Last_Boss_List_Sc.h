#pragma once
// Re-arms the final boss's two attack objects by switching their trigger areas back on.
#include <cstdint>

#include "engine/script.h"

namespace sw {

class Last_Boss_List_Sc : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  int32_t is_Alcol_Num = 0;
  ObjectRef Atk_obj1;  // each carries a trigger area
  ObjectRef Atk_obj2;

  void Atk_Reset();
};

}  // namespace sw
