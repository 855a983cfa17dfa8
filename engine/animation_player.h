#pragma once
// Playback of a controller on one Animator: the current state, its clip time, the transitions,
// the tracks written to the objects and the animation events called on the scripts.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/math.h"

namespace sw {

struct FieldInfo;

class Animator;
class Component;
class GameObject;

class AnimationPlayer {
 public:
  explicit AnimationPlayer(std::shared_ptr<const AnimationController> controller);
  ~AnimationPlayer();

  // Finds what the tracks and events name below OWNER; returns the problems ("" when none).
  std::string bind(GameObject& owner);
  // One frame: at most one transition, then DT seconds of clip time (tracks, then events).
  // With CALM, flashing states hold their tracks still (AnimationState::flashing).
  void advance(Animator& animator, float dt, bool calm = false);

  const std::string& stateName() const { return controller_->states[state_].name; }
  double stateTime() const { return elapsed_; }
  const AnimationController& controller() const { return *controller_; }

 private:
  struct BoundTrack {
    const AnimationTrack* track;
    GameObject* object;
    Component* component;                   // the trigger area, renderer, image or text the track writes
    Color* colour = nullptr;                // colour and alpha tracks: the colour they write
    const AnimationKey* written = nullptr;  // sprites and flags: the key last written
    const FieldInfo* field = nullptr;       // field tracks: the script field they write
  };
  bool conditionsHold(const Animator& animator, const AnimationTransition& t) const;
  void takeTransition(Animator& animator);
  void enter(int state);
  void applyTracks(double clipTime);
  void fireEvents(Animator& animator, double from, double to);
  bool fireEvent(Animator& animator, const AnimationEvent& event);  // false: stop this frame

  std::shared_ptr<const AnimationController> controller_;
  std::vector<std::vector<BoundTrack>> tracks_;  // per state
  int state_ = 0;
  double elapsed_ = 0;    // seconds of clip time since the state was entered
  bool fresh_ = true;     // the state's first advance: events at time 0 are due
  bool settled_ = false;  // a finished one-shot clip has written its last values
};

}  // namespace sw
