#pragma once
// Records the stage progress ("Stage" and "Max_Stage" in the preference store) when a stage's
// scene starts, and resets it from a button.
#include <cstdint>

#include "engine/script.h"

namespace sw {

class Stage_Save_Sc : public Script {
 public:
  int32_t Now_Stage = 0;
  int32_t Max_Stage = 0;  // the stored value as read at creation

  void onCreate() override;

  void is_Stage_Save();
  void is_save_reset();
};

}  // namespace sw
