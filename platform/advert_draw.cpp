// The advert screen over everything: our own short "video" (a slow drift of colour behind the
// game's name), the advert badge, the countdown, a progress line and the skip button.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/layout.h"
#include "platform/renderer.h"
#include "platform/ui_style.h"

namespace sw {

namespace {

using namespace advert_style;

SDL_FRect rectOf(const Box& box) { return {box.minX, box.minY, box.maxX - box.minX, box.maxY - box.minY}; }

}  // namespace

void FrameRenderer::drawAdvert(const AdvertFrame& advert) {
  const float width = float(layout::kViewWidth), height = float(layout::kViewHeight);
  double elapsed = std::max(0.0, advert.lengthSeconds - advert.secondsLeft);
  // The picture moves with the advert's own clock, so a shot of the same moment looks the same.
  double phase = elapsed * kDriftPerSecond;
  drawGradient(advertVideo_, {0, 0, width, height}, [phase](float h) { return videoColour(h, phase); });

  drawLabel("계단참", 112, width * 0.5f, 560, kWhite);
  drawLabel("S T A I R W E L L", 34, width * 0.5f, 660, kSoftWhite);
  drawLabel("아래층에서 누군가 기다립니다", 30, width * 0.5f, 760, kSoftWhite);

  fill({28, 36, 104, 56}, kBadge);
  drawLabel("광고", 30, 80, 64, kBadgeText);
  fill({width - 124, 36, 96, 56}, kPanel);
  drawLabel(std::to_string(advert::countdownSeconds(advert.secondsLeft)) + "초", 30, width - 76, 64, kWhite);

  float done = advert.lengthSeconds > 0 ? float(std::clamp(elapsed / advert.lengthSeconds, 0.0, 1.0)) : 0.f;
  fill({0, height - 12, width, 12}, kTrack);
  fill({0, height - 12, width * done, 12}, kBadge);

  drawAdvertSkipButton(advert.skipPressed);
}

void FrameRenderer::drawAdvertSkipButton(bool pressed) {
  SDL_FRect button = rectOf(advert::kSkipButton);
  Color panel = pressed ? Color{kPanel.r, kPanel.g, kPanel.b, 0.9f} : kPanel;
  fill(button, panel);
  Color edge = pressed
                   ? Color{kWhite.r * kPressedShade, kWhite.g * kPressedShade, kWhite.b * kPressedShade, 1}
                   : kWhite;
  fill({button.x, button.y, button.w, 3}, edge);
  fill({button.x, button.y + button.h - 3, button.w, 3}, edge);
  fill({button.x, button.y, 3, button.h}, edge);
  fill({button.x + button.w - 3, button.y, 3, button.h}, edge);
  drawLabel("건너뛰기", 36, button.x + button.w * 0.5f, button.y + button.h * 0.5f, edge);
}

void FrameRenderer::drawLabel(const std::string& text, float viewPixels, float centreX, float centreY,
                              Color color) {
  const Sized* t = textTexture(text, viewPixels, 0, Align::Center);
  if (!t) return;
  float w = viewSize(t->width), h = viewSize(t->height);
  copy(*t, {centreX - w * 0.5f, centreY - h * 0.5f, w, h}, color);
}

}  // namespace sw
