#pragma once
// The stage select screen: hides the lock covers of every stage reached so far and loads the
// stage that a button names.
#include <cstdint>

#include "engine/script.h"

namespace sw {

class Stage_Select_Sc : public Script {
 public:
  // Lock covers in stage order: cover i belongs to the scene with build index i + 3.
  List<ObjectRef> Stage_Listtt;
  int32_t Clear_Stage = 0;

  void onCreate() override;
  void onStart() override;

  void is_Stage_Set();
  void is_State_Go(int num);
};

// Build index of the stage that lock cover 0 belongs to.
inline constexpr int kFirstCoveredStage = 3;

}  // namespace sw
