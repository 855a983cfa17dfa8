#pragma once
// The order the world is drawn in, which is also the order taps see it: farther from the camera
// (larger z) first, then the lower sorting order, then scene order. Free of SDL, for both front
// ends.
#include <optional>
#include <vector>

#include "engine/math.h"

namespace sw {

class Engine;
class GameObject;
class Scene;

struct WorldDrawable {
  const GameObject* object;
  float z;
  int order;
  int sceneOrder;
};

// Every active object with an enabled sprite or text mesh, in drawing order, into OUT (cleared
// first; kept between frames, so that a frame allocates nothing).
void collectWorldDrawables(const Scene& scene, std::vector<WorldDrawable>& out);

// Where a sprite renderer's picture goes in the view: its box (world size times the object's
// scale, centred on the object), mirrored by flipX or a negative scale, turned by ANGLE
// (clockwise degrees, y down: the world turns counter-clockwise with y up). Nothing when there
// is nothing to see: no sprite, alpha 0, under half a pixel, or wholly off the view however it
// is turned.
struct SpritePlacement {
  float x, y, w, h;
  bool flipX, flipY;
  double angle;
};
std::optional<SpritePlacement> placeSprite(const Engine& engine, const GameObject& object,
                                           float pixelsPerUnit);

}  // namespace sw
