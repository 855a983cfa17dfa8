#pragma once
// The advert as the player sees it on the desktop: the advertising service presents it every
// frame it is on screen, the renderer draws it over the game, and the window hands it the
// pointer (only its skip button answers) and the back key while it is there.
#include <optional>

#include "ads/ad_presenter.h"
#include "engine/math.h"
#include "platform/advert_layout.h"

namespace sw {

class Engine;

class AdvertScreen : public ads::AdPresenter {
 public:
  void present(const ads::AdScreen& screen) override { shown_ = screen; }
  void dismiss() override;

  // What to draw over this frame, or nothing.
  std::optional<AdvertFrame> frame() const;

  // Whether an advert holds the screen (and with it the pointer and the keys).
  static bool holdsScreen(Engine& engine);
  // The pointer at a view point while an advert holds the screen: a click is a press and a
  // release both on the skip button.
  void press(Vec2 at);
  void release(Engine& engine, Vec2 at);
  // The back key skips, as a phone's back button leaves an advert.
  void back(Engine& engine);

 private:
  std::optional<ads::AdScreen> shown_;
  bool skipPressed_ = false;
};

// The advert frame for a screen of the service, for drawing without a presenter (shots).
std::optional<AdvertFrame> advertFrameOf(const std::optional<ads::AdScreen>& screen);

}  // namespace sw
