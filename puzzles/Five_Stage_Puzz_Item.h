#pragma once
// One symbol cell of the symbol rows: lit (1) shows its picture, dark (0) hides it.
#include <cstdint>

#include "engine/script.h"

namespace sw {

class Five_Stage_Puzz_Item : public Script {
 public:
  int32_t this_Num = 0;

  // Shows the cell's value on its own image; a value other than 0 or 1 leaves the image alone.
  void is_Num_Zero();
};

}  // namespace sw
