#pragma once
// The memo panel: hidden on the stage's first frame, shown again by the hub's is_Memo.
#include <string>

#include "engine/script.h"

namespace sw {

class Memo_Sc : public Script {
 public:
  ComponentRef<Text> memo_Text;

  void onStart() override;

  void is_MomoText(const std::string& text);
};

}  // namespace sw
