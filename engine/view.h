#pragma once
// The reference screen that every layout, hit test and drawing is made for (720 x 1280 pixels,
// portrait, y down from the top-left), and a camera's view of the world on it.
#include "engine/math.h"

namespace sw {

class Camera;

inline constexpr int kReferenceWidth = 720;
inline constexpr int kReferenceHeight = 1280;
inline constexpr float kDefaultCameraSize = 6.4f;  // half the view's height, in world units

class View {
 public:
  // The view of a camera at CENTRE that shows HALFHEIGHT world units above and below it (more
  // than 0; the scene loader refuses a camera without).
  explicit View(Vec3 centre = {}, float halfHeight = kDefaultCameraSize)
      : centre_(centre), halfHeight_(halfHeight > 0 ? halfHeight : kDefaultCameraSize) {}
  // The main camera's view, or the default view at the origin when there is none.
  static View of(const Camera* camera);

  float pixelsPerUnit() const { return float(kReferenceHeight) * 0.5f / halfHeight_; }
  Vec3 screenToWorld(Vec2 screen) const {
    return {centre_.x + (screen.x - kHalfWidth) / kHalfWidth * halfWidth(),
            centre_.y + (kHalfHeight - screen.y) / kHalfHeight * halfHeight_, 0};
  }
  Vec2 worldToScreen(Vec3 world) const {
    return {kHalfWidth + (world.x - centre_.x) / halfWidth() * kHalfWidth,
            kHalfHeight - (world.y - centre_.y) / halfHeight_ * kHalfHeight};
  }
  // The middle of the reference screen, where a canvas's top rect is centred.
  static Vec2 screenCentre() { return {kHalfWidth, kHalfHeight}; }

 private:
  static constexpr float kHalfWidth = kReferenceWidth / 2.f;
  static constexpr float kHalfHeight = kReferenceHeight / 2.f;
  float halfWidth() const { return halfHeight_ * float(kReferenceWidth) / float(kReferenceHeight); }

  Vec3 centre_;
  float halfHeight_;
};

}  // namespace sw
