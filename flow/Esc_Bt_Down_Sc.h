#pragma once
// The back key opens the options window (this object's child "Image"); a button beside it opens
// the store page.
#include "engine/script.h"

namespace sw {

class Esc_Bt_Down_Sc : public Script {
 public:
  ObjectRef option_Obj;

  void onStart() override;
  void onUpdate() override;

  void is_Rw_Page();
};

}  // namespace sw
