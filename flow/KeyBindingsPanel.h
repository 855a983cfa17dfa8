#pragma once
// The key bindings panel: a row for each action the player may move to another key, showing the
// key it has now. Choosing a row waits for the next key pressed (Escape gives up), which then
// does that action; the bindings are stored as `Setting_Key_*` preferences at once.
#include <cstdint>
#include <vector>

#include "engine/script.h"

namespace sw {

class KeyBindingsPanel : public Script {
 public:
  // Fields in declared order (the reflection table keeps the same order).
  ObjectRef panel;                    // the window shown by Open
  List<ComponentRef<Text>> keyTexts;  // one a bindable action, in the bindings' order
  ComponentRef<Text> prompt;          // what the panel waits for, while it waits

  void onUpdate() override;

  void Open();
  void Close();
  void Capture(int32_t row);  // the next key pressed goes to ROW's action
  void ResetAll();            // every action back to its default key

 private:
  void refresh();
  std::vector<int> shown_;  // the key each row shows, so that a text changes only when its key does
  int waitingRow_ = -1;
};

}  // namespace sw
