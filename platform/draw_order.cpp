#include "platform/draw_order.h"

#include <algorithm>

#include "engine/components.h"
#include "engine/scene.h"

namespace sw {

namespace {

bool shown(const Component* c) { return c && c->enabled(); }

bool drawnBefore(const WorldDrawable& a, const WorldDrawable& b) {
  if (a.z != b.z) return a.z > b.z;
  if (a.order != b.order) return a.order < b.order;
  return a.sceneOrder < b.sceneOrder;
}

}  // namespace

void collectWorldDrawables(const Scene& scene, std::vector<WorldDrawable>& out) {
  out.clear();
  for (const GameObject* o : scene.objects()) {
    auto* sprite = o->tryComponent<SpriteRenderer>();
    auto* mesh = o->tryComponent<TextMesh>();
    if ((!shown(sprite) && !shown(mesh)) || !o->activeInHierarchy()) continue;
    out.push_back({o, o->position().z, sprite ? sprite->order : 0, o->order});
  }
  // Scene order breaks every tie, so an unstable sort (which needs no buffer) gives one order.
  std::sort(out.begin(), out.end(), drawnBefore);
}

}  // namespace sw
