#pragma once
// Whether the game has been finished: the ending stores it when it starts, and the title shows
// its mark from then on.
#include "engine/script.h"

namespace sw {

class Game_Clear_Sc : public Script {
 public:
  bool is_Save = false;  // creation stores the completion (the ending)
  ObjectRef Mark;        // first frame shows it once the game was finished (the title); may be empty

  void onCreate() override;
  void onStart() override;

  void is_Clear_Save();
};

// Preference key of the completion: 1 once the ending has been reached.
inline constexpr const char* kGameClearKey = "Game_Clear";

}  // namespace sw
