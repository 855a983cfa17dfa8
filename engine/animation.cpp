// Placeholder until controller assets land: controllers load but have no states.
#include "engine/animation.h"

namespace sw {

struct AnimationController {};

std::shared_ptr<const AnimationController> loadAnimationController(const std::filesystem::path&,
                                                                   const std::string&,
                                                                   std::string&) {
  return std::make_shared<AnimationController>();
}

AnimationPlayer::AnimationPlayer(std::shared_ptr<const AnimationController> controller)
    : controller_(std::move(controller)) {}
AnimationPlayer::~AnimationPlayer() = default;
void AnimationPlayer::advance(Animator&, float) {}
std::string AnimationPlayer::stateName() const { return ""; }

}  // namespace sw
