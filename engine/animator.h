#pragma once
// Animator: named triggers and booleans, and (with a controller asset) states, transitions,
// key-framed clips and animation events. Without a controller it still keeps its parameters.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace sw {

class AnimationPlayer;
struct AnimationController;

class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // Names as views: scripts pass their constants every frame, and a lookup must not allocate.
  void SetTrigger(std::string_view name);           // traced as `trigger PATH NAME`
  void ResetTrigger(std::string_view name);         // traced as `reset PATH NAME`
  void SetBool(std::string_view name, bool value);  // traced when the value changes
  bool GetBool(std::string_view name) const;
  bool isTriggerSet(std::string_view name) const;
  // A transition takes a trigger: it stays set until consumed or reset.
  bool consumeTrigger(std::string_view name);

  const std::string& controllerPath() const { return controllerPath_; }
  void setControllerPath(const std::string& path) { controllerPath_ = path; }
  // Binds the controller's tracks and events to this object's tree; returns the problems, if
  // any. The player starts in the controller's start state.
  std::optional<std::string> setController(std::shared_ptr<const AnimationController> controller);
  bool hasController() const { return player_ != nullptr; }
  const AnimationPlayer* player() const { return player_.get(); }

  // Advances transitions, clips and animation events by DT seconds of scaled time.
  void advance(float dt, bool calm = false);  // calm: the player asked for less flashing
  std::string stateName() const;              // "" without a controller
  void attached() override;

 private:
  std::string controllerPath_;
  std::map<std::string, bool, std::less<>> triggers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::unique_ptr<AnimationPlayer> player_;
};

}  // namespace sw
