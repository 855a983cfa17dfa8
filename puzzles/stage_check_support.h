#pragma once
// Shared pieces of the puzzles' `stairwell check` rules: a panel under check, and the common
// requirements on its references and on the sounds it plays through the character's hub.
#include <string>

#include "app/checker.h"
#include "engine/animator.h"
#include "engine/scene.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"

namespace sw::puzzle_checks {

// One panel under check: where problems are reported.
struct Panel {
  const Scene& scene;
  const GameObject& object;
  const char* type;
  CheckReport& report;

  void problem(const std::string& field, const std::string& message) const {
    report.problem(object, type, field, message);
  }
};

template <class T, class F>
void forEach(const Scene& scene, const char* type, CheckReport& report, F&& check) {
  for (GameObject* object : scene.objects())
    if (T* script = object->tryComponent<T>()) check(Panel{scene, *object, type, report}, *script);
}

// The reference must be set; returns the object when it is.
inline const GameObject* required(const Panel& panel, const std::string& field, const ObjectRef& ref) {
  if (!ref) panel.problem(field, "not set");
  return ref.tryGet();
}

inline void requireAnimator(const Panel& panel, const std::string& field, const ObjectRef& ref) {
  const GameObject* target = required(panel, field, ref);
  if (target && !target->tryComponent<Animator>()) panel.problem(field, target->path() + " has no Animator");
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
  const GameObject* target = required(panel, field, ref);
  if (target && !target->tryComponent<T>()) panel.problem(field, target->path() + " has no " + what);
}

// The character's hub: the panel finds it by tag, and its services play the panel's sounds.
inline const Player_Sc* requireHub(const Panel& panel) {
  GameObject* player = panel.scene.findWithTag("Player");
  const Player_Sc* hub = player ? player->tryComponent<Player_Sc>() : nullptr;
  if (!hub) panel.problem("", "no active object tagged \"Player\" with Player_Sc");
  return hub;
}

// Sound NUM must have a clip in the manager tagged TAG; FIELD names the panel's field that holds
// the number, when the number is stage data.
inline void requireSound(const Panel& panel, const char* tag, int num, const std::string& field = "") {
  GameObject* manager = panel.scene.findWithTag(tag);
  const Sound_Play_Sc* clips = manager ? manager->tryComponent<Sound_Play_Sc>() : nullptr;
  const std::string sound = "sound " + std::to_string(num);
  if (!clips) {
    panel.problem(field, "plays " + sound + " but no active object tagged " + tag + " has Sound_Play_Sc");
    return;
  }
  if (num < 0 || num >= clips->AudioList.Count())
    panel.problem(field, sound + " has no clip in " + tag + ", which holds " +
                             std::to_string(clips->AudioList.Count()));
}

// The valve panel's rules (valve_stage_checks.cpp).
void checkValves(const Scene& scene, CheckReport& report);

}  // namespace sw::puzzle_checks
