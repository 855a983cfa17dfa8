#pragma once
// Animation controller assets (JSON under assets/) and their playback on an Animator.
#include <filesystem>
#include <memory>
#include <string>

namespace sw {

class Animator;
struct AnimationController;

// Reads (and caches) a controller asset; on failure returns null and sets error.
std::shared_ptr<const AnimationController> loadAnimationController(
    const std::filesystem::path& assetsDir, const std::string& path, std::string& error);

class AnimationPlayer {
 public:
  explicit AnimationPlayer(std::shared_ptr<const AnimationController> controller);
  ~AnimationPlayer();
  // Transitions, clip tracks and animation events for DT seconds of scaled time.
  void advance(Animator& animator, float dt);
  std::string stateName() const;

 private:
  std::shared_ptr<const AnimationController> controller_;
  int state_ = -1;
  float time_ = 0;
};

}  // namespace sw
