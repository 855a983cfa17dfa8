/*
 * Tracks which row waits for a key and which keys are on show, while the input object holds the
 * bindings and the pending capture. Capture starts a wait, and onUpdate learns of its end by
 * polling: once the input captures nothing, the row and the prompt are cleared, and the texts
 * follow in the same frame. Close, or the panel vanishing by other means, cancels the wait.
 */
#include "flow/KeyBindingsPanel.h"

#include "engine/controls.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/reflection.h"

namespace sw {

namespace {
constexpr const char* kWaiting = "새 키를 누르세요 (Esc: 그대로 두기)";
constexpr const char* kNoKey = "없음";
}  // namespace

void KeyBindingsPanel::onUpdate() {
  Input& input = engine().input();
  // The panel went away while it waited (its close button, a scene change): the next key is the
  // player's again.
  if (waitingRow_ >= 0 && (!panel || !panel->activeInHierarchy())) {
    // An empty action name ends the capture; it is sent only if the input has not finished by
    // itself.
    if (!input.capturing().empty()) input.captureKeyFor("");
    waitingRow_ = -1;
  }
  if (waitingRow_ >= 0 && input.capturing().empty()) {
    waitingRow_ = -1;
    if (prompt) prompt->setText("");
  }
  if (panel && panel->activeInHierarchy()) refresh();
}

void KeyBindingsPanel::refresh() {
  const auto& actions = bindableActions();
  // An unbound action counts as key 0, so -1 marks a row not written yet and even an unbound one
  // gets its text on the first pass.
  shown_.resize(actions.size(), -1);
  const KeyBindings& bindings = engine().input().bindings();
  // Stops at the shorter list: with 8 actions and 6 texts, rows 0 to 5 are filled.
  for (size_t i = 0; i < actions.size() && int(i) < keyTexts.Count(); ++i) {
    int key = bindings.keyFor(actions[i].action).value_or(0);
    if (shown_[i] == key) continue;
    shown_[i] = key;
    std::string name = keyName(key);
    keyTexts[int(i)]->setText(name.empty() ? kNoKey : name);
  }
}

void KeyBindingsPanel::Open() {
  if (!panel) raise("the key bindings panel has no window to open");
  // Forgetting the shown keys makes refresh write the texts anew, whatever they held before.
  shown_.clear();
  panel->SetActive(true);
  refresh();
}

void KeyBindingsPanel::Close() {
  if (waitingRow_ >= 0) engine().input().captureKeyFor("");
  waitingRow_ = -1;
  if (prompt) prompt->setText("");
  if (panel) panel->SetActive(false);
}

void KeyBindingsPanel::Capture(int32_t row) {
  const auto& actions = bindableActions();
  if (row < 0 || row >= int(actions.size())) raise("no bindable action in row " + std::to_string(row));
  engine().input().captureKeyFor(actions[size_t(row)].action);
  waitingRow_ = row;
  if (prompt) prompt->setText(kWaiting);
}

void KeyBindingsPanel::ResetAll() {
  engine().input().bindings().resetToDefaults();
  // The stored settings go back to 0 along with the bindings; those already at 0 are not written
  // again.
  for (const BindableAction& a : bindableActions())
    if (getPrefInt(a.setting) != 0) setPrefInt(a.setting, 0);
  refresh();
}

const Registration keyBindingsPanelRegistration = ComponentClass<KeyBindingsPanel>("KeyBindingsPanel")
                                                      .field("panel", &KeyBindingsPanel::panel)
                                                      .field("keyTexts", &KeyBindingsPanel::keyTexts)
                                                      .field("prompt", &KeyBindingsPanel::prompt)
                                                      .op("Open", &KeyBindingsPanel::Open)
                                                      .op("Close", &KeyBindingsPanel::Close)
                                                      .op("Capture", &KeyBindingsPanel::Capture)
                                                      .op("ResetAll", &KeyBindingsPanel::ResetAll);

}  // namespace sw
