#pragma once
// The order the world is drawn in, which is also the order taps see it: farther from the camera
// (larger z) first, then the lower sorting order, then scene order. Free of SDL, for both front
// ends.
#include <vector>

namespace sw {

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

}  // namespace sw
