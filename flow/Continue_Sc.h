#pragma once
// The title's first button: it continues in the stage last started (the "Stage" record) and
// reads "이어하기"; with no stage to continue it reads as the scene has it and starts the
// opening. The new-game button beside it is shown only when there is something to continue.
#include <optional>
#include <vector>

#include "engine/script.h"

namespace sw {

class Text;

class Continue_Sc : public Script {
 public:
  ComponentRef<Text> Label;  // the continue button's label
  ObjectRef New_Game;        // the new-game button

  void onCreate() override;

  void is_Continue();
};

// The stage a saved game continues in: the stored "Stage" when it is one of the build list's
// stages, else nothing.
std::optional<int> stageToContinue(int storedStage, const std::vector<int>& stages);

}  // namespace sw
