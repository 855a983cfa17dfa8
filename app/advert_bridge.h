#pragma once
// The advert as the player sees it on the desktop: the advertising service presents it every
// frame it is on screen, the renderer draws it over the game, and the window hands it the
// pointer (only its skip button answers) and the back key while it is there. It joins the
// advertising service to the platform's overlay, so that neither knows the other.
#include <optional>

#include "ads/ad_presenter.h"
#include "platform/overlay.h"

namespace sw {

class AdvertBridge : public ads::AdPresenter, public ScreenOverlay {
 public:
  void present(const ads::AdScreen& screen) override { shown_ = screen; }
  void dismiss() override;

  std::optional<AdvertFrame> frame() const override;
  bool holdsScreen(Engine& engine) const override;
  // A click is a press and a release both on the skip button.
  void press(Vec2 at) override;
  void release(Engine& engine, Vec2 at) override;
  // The back key skips, as a phone's back button leaves an advert.
  void back(Engine& engine) override;

 private:
  std::optional<ads::AdScreen> shown_;
  bool skipPressed_ = false;
};

// The advert frame for a screen of the service, for drawing without a presenter (shots).
std::optional<AdvertFrame> advertFrameOf(const std::optional<ads::AdScreen>& screen);

}  // namespace sw
