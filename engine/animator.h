#pragma once
// Animator: named triggers and booleans, and (with a controller asset) states, transitions,
// key-framed clips and animation events. Without a controller it still keeps its parameters.
#include <map>
#include <memory>
#include <string>

#include "engine/component.h"

namespace sw {

class AnimationPlayer;
struct AnimationController;

class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  void SetTrigger(const std::string& name);           // traced as `trigger PATH NAME`
  void ResetTrigger(const std::string& name);         // traced as `reset PATH NAME`
  void SetBool(const std::string& name, bool value);  // traced when the value changes
  bool GetBool(const std::string& name) const;
  bool isTriggerSet(const std::string& name) const;
  // A transition takes a trigger: it stays set until consumed or reset.
  bool consumeTrigger(const std::string& name);

  const std::string& controllerPath() const { return controllerPath_; }
  void setControllerPath(const std::string& path) { controllerPath_ = path; }
  // Binds the controller's tracks and events to this object's tree; returns the problems
  // ("" when none). The player starts in the controller's start state.
  std::string setController(std::shared_ptr<const AnimationController> controller);
  bool hasController() const { return player_ != nullptr; }
  const AnimationPlayer* player() const { return player_.get(); }

  // Advances transitions, clips and animation events by DT seconds of scaled time.
  void advance(float dt);
  std::string stateName() const;  // "" without a controller
  void attached() override;

 private:
  std::string controllerPath_;
  std::map<std::string, bool> triggers_;
  std::map<std::string, bool> bools_;
  std::unique_ptr<AnimationPlayer> player_;
};

}  // namespace sw
