/*
 * Keeps the advert last presented and makes the frame to draw from it; a completed click or the
 * back key becomes a skip request to the service. The pressed flag ties press, frame and release
 * together.
 */
#include "platform/advert_screen.h"

#include "ads/ad_service.h"

namespace sw {

void AdvertScreen::dismiss() {
  shown_.reset();
  // A press begun on this advert must not turn a release on the next into a click.
  skipPressed_ = false;
}

std::optional<AdvertFrame> AdvertScreen::frame() const {
  auto drawn = advertFrameOf(shown_);
  if (drawn) drawn->skipPressed = skipPressed_;
  return drawn;
}

bool AdvertScreen::holdsScreen(Engine& engine) { return ads::AdService::of(engine).onScreen().has_value(); }

void AdvertScreen::press(Vec2 at) { skipPressed_ = advert::kSkipButton.contains(at.x, at.y); }

void AdvertScreen::release(Engine& engine, Vec2 at) {
  bool clicked = skipPressed_ && advert::kSkipButton.contains(at.x, at.y);
  skipPressed_ = false;
  if (clicked) ads::AdService::of(engine).skip();
}

void AdvertScreen::back(Engine& engine) {
  skipPressed_ = false;
  ads::AdService::of(engine).skip();
}

std::optional<AdvertFrame> advertFrameOf(const std::optional<ads::AdScreen>& screen) {
  if (!screen) return std::nullopt;
  return AdvertFrame{screen->lengthSeconds, screen->secondsLeft, false};
}

}  // namespace sw
