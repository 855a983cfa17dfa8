#pragma once
// Shared pieces of the puzzles' `stairwell check` rules: a panel under check, and the common
// requirements on its references and on the sounds it plays through the character's hub, on
// top of the engine's check toolkit.
#include <string>

#include "engine/animator.h"
#include "engine/checks.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"

namespace sw {

class KeyPad_Sc;
class Last_Puzzle_Sc;

namespace puzzle_checks {

inline const std::string kPanelRule = "puzzles.panels";
inline const std::string kKeypadRule = "puzzles.keypad";
inline const std::string kValveRule = "puzzles.valves";

// One panel under check: where problems are reported.
struct Panel {
  const CheckContext& context;
  const GameObject& object;
  const char* type;

  Place at(const std::string& field) const { return {object, type, field}; }
  void problem(const std::string& field, const std::string& message) const {
    context.problem(at(field), message);
  }
};

template <class T, class F>
void forEach(const CheckContext& context, const char* type, F&& check) {
  context.forEach<T>([&](GameObject& object, T& script) { check(Panel{context, object, type}, script); });
}

// The reference must be set; returns the object when it is.
inline const GameObject* required(const Panel& panel, const std::string& field, const ObjectRef& ref) {
  return panel.context.requireSet(panel.at(field), ref);
}

inline void requireAnimator(const Panel& panel, const std::string& field, const ObjectRef& ref) {
  panel.context.requireComponent<Animator>(panel.at(field), ref);
}

inline void requireAnimatorInChildren(const Panel& panel, const std::string& field, const ObjectRef& ref) {
  const GameObject* target = required(panel, field, ref);
  if (target && !target->tryComponentInChildren<Animator>())
    panel.problem(field, target->path() + " and its children have no Animator");
}

inline void requireOptionalAnimator(const Panel& panel, const std::string& field, const ObjectRef& ref) {
  if (ref) requireAnimator(panel, field, ref);
}

template <class T>
void requireComponent(const Panel& panel, const std::string& field, const ObjectRef& ref, const char* what) {
  panel.context.requireComponent<T>(panel.at(field), ref, what);
}

// The character's hub: the panel finds it by tag, and its services play the panel's sounds.
inline const Player_Sc* requireHub(const Panel& panel) {
  const Player_Sc* hub = panel.context.tagged<Player_Sc>("Player");
  if (!hub) panel.problem("", "no active object tagged \"Player\" with Player_Sc");
  return hub;
}

// Sound NUM must have a clip in the manager tagged TAG; FIELD names the panel's field that holds
// the number, when the number is stage data.
inline void requireSound(const Panel& panel, const char* tag, int num, const std::string& field = "") {
  panel.context.requireClip(panel.at(field), panel.context.clips<Sound_Play_Sc>(tag), num,
                            ClipWording::Holds);
}

void checkKeypad(CheckContext& context, const GameObject& object, const KeyPad_Sc& keypad);
void checkValves(CheckContext& context, const GameObject& object, const Last_Puzzle_Sc& puzzle);

}  // namespace puzzle_checks

}  // namespace sw
