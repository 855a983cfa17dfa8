#pragma once
// What the player sees of an advert. The desktop front end implements AdPresenter: a short
// full-screen "video" with a countdown and a skip button that calls AdService::skip().
// Attach it with AdService::of(engine).setPresenter(&presenter) (it must outlive the engine, or
// be detached with nullptr). The game runs on under the advert: while AdService::onScreen()
// holds a value, the front end should keep pointer input from the game (skip button aside).
#include <string>

namespace sw::ads {

enum class Network { First, Second };

// The advert on screen, as it stands in this frame.
struct AdScreen {
  Network network = Network::First;
  std::string name;  // the unit identifier (first network) or the placement (second)
  double lengthSeconds = 0;
  double secondsLeft = 0;
};

class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  // Called every frame while an advert is on screen.
  virtual void present(const AdScreen& screen) = 0;
  // The advert has left the screen (watched to the end, skipped, or closed by the network).
  virtual void dismiss() = 0;
};

}  // namespace sw::ads
