/*
 * Keeps the last screen the service presented for the renderer to draw, and turns pointer and back
 * key input into skips.
 */
#include "app/advert_bridge.h"

#include "ads/ad_service.h"

namespace sw {

void AdvertBridge::dismiss() {
  shown_.reset();
  // A press begun on this advert must not count towards a click on the next one.
  skipPressed_ = false;
}

std::optional<AdvertFrame> AdvertBridge::frame() const {
  auto drawn = advertFrameOf(shown_);
  if (drawn) drawn->skipPressed = skipPressed_;
  return drawn;
}

bool AdvertBridge::holdsScreen(Engine& engine) const {
  return ads::AdService::of(engine).onScreen().has_value();
}

void AdvertBridge::press(Vec2 at) { skipPressed_ = advert::kSkipButton.contains(at.x, at.y); }

void AdvertBridge::release(Engine& engine, Vec2 at) {
  bool clicked = skipPressed_ && advert::kSkipButton.contains(at.x, at.y);
  // Cleared on each release, so a press on the button released elsewhere does not skip, nor does a
  // later release.
  skipPressed_ = false;
  if (clicked) ads::AdService::of(engine).skip();
}

void AdvertBridge::back(Engine& engine) {
  skipPressed_ = false;
  ads::AdService::of(engine).skip();
}

std::optional<AdvertFrame> advertFrameOf(const std::optional<ads::AdScreen>& screen) {
  if (!screen) return std::nullopt;
  return AdvertFrame{screen->lengthSeconds, screen->secondsLeft, false};
}

}  // namespace sw
