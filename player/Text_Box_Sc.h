#pragma once
// The pop-up text box: shown by its own animation, or by activation with an auto-hide count.
#include <cstdint>
#include <string>

#include "engine/script.h"

namespace sw {

class Text_Box_Sc : public Script {
 public:
  ComponentRef<Text> is_PopUp_text;
  std::string is_Text;
  int32_t count = 0;  // auto-hide frame counter; 0 is idle

  void onUpdate() override;

  void is_PopUp(const std::string& Text);
  void is_PopUp2(const std::string& Text);
};

}  // namespace sw
