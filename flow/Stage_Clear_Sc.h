#pragma once
// Scene buttons of the panels: load a numbered scene, replay the current one, or quit.
#include "engine/script.h"

namespace sw {

class Stage_Clear_Sc : public Script {
 public:
  void onCreate() override;

  void is_Load_Stage(int num);
  void Reset_Stage();
  void is_Exit();
};

}  // namespace sw
