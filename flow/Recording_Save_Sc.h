#pragma once
// The options window's "save a recording": the game played so far, written to a file that a
// player can send with a report of what went wrong; the text below the button says where.
#include "engine/components.h"
#include "engine/script.h"

namespace sw {

class Recording_Save_Sc : public Script {
 public:
  ComponentRef<Text> Result_Text;

  void is_Save();
};

}  // namespace sw
