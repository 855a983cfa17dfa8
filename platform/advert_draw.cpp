// The advert screen over everything: our own short "video" (a slow drift of colour behind the
// game's name), the advert badge, the countdown, a progress line and the skip button.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/layout.h"
#include "platform/renderer.h"

namespace sw {

namespace {

constexpr Color kVideoTeal{0.07f, 0.20f, 0.24f, 1};
constexpr Color kVideoAmber{0.50f, 0.31f, 0.11f, 1};
constexpr double kDriftPerSecond = 0.12;  // bands move down a little over a tenth of the screen a second
constexpr Color kBadge{0.90f, 0.76f, 0.36f, 1};
constexpr Color kBadgeText{0.08f, 0.07f, 0.05f, 1};
constexpr Color kPanel{0.03f, 0.03f, 0.05f, 0.72f};
constexpr Color kWhite{0.96f, 0.95f, 0.92f, 1};
constexpr Color kSoftWhite{0.85f, 0.84f, 0.80f, 1};
constexpr Color kTrack{0.10f, 0.10f, 0.12f, 1};
constexpr float kPressedShade = 0.6f;

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

SDL_FRect rectOf(const Box& box) { return {box.minX, box.minY, box.maxX - box.minX, box.maxY - box.minY}; }

}  // namespace

void FrameRenderer::drawAdvert(const AdvertFrame& advert) {
  const float width = float(layout::kViewWidth), height = float(layout::kViewHeight);
  double elapsed = std::max(0.0, advert.lengthSeconds - advert.secondsLeft);
  // The picture moves with the advert's own clock, so a shot of the same moment looks the same.
  double phase = elapsed * kDriftPerSecond;
  drawGradient(advertVideo_, {0, 0, width, height}, [phase](float h) {
    double wave = 0.5 + 0.5 * std::sin(2 * M_PI * (h * 1.5 - phase));
    return mix(kVideoTeal, kVideoAmber, float(wave));
  });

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
  float w = float(t->width) / scale_, h = float(t->height) / scale_;
  copy(*t, {centreX - w * 0.5f, centreY - h * 0.5f, w, h}, color);
}

}  // namespace sw
