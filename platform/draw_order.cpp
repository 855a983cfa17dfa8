/*
 * Lists the scene's visible objects from back to front and works out where a sprite's picture
 * lands in the view. The list belongs to the caller, and placeSprite takes an object that has a
 * sprite renderer.
 */
#include "platform/draw_order.h"

#include <algorithm>
#include <cmath>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/view.h"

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
    // A sprite's order counts even when the sprite is disabled and only the text shows; text
    // without a sprite gets 0.
    out.push_back({o, o->position().z, sprite ? sprite->order : 0, o->order});
  }
  // Scene order breaks every tie, so an unstable sort (which needs no buffer) gives one order.
  std::sort(out.begin(), out.end(), drawnBefore);
}

std::optional<SpritePlacement> placeSprite(const Engine& engine, const GameObject& object,
                                           float pixelsPerUnit) {
  const auto& sprite = object.component<SpriteRenderer>();
  if (sprite.sprite().empty() || sprite.color.a <= 0) return std::nullopt;
  Vec2 scale = object.lossyScale();
  float w = sprite.size.x * std::abs(scale.x) * pixelsPerUnit;
  float h = sprite.size.y * std::abs(scale.y) * pixelsPerUnit;
  if (w < 0.5f || h < 0.5f) return std::nullopt;
  Vec2 centre = engine.worldToScreen(object.position());
  // A generous bound: a 100 by 40 box has corners about 54 from its centre, while reach is 100.
  float reach = std::max(w, h);  // however it is turned, nothing lies farther from the centre
  if (centre.x + reach < 0 || centre.x - reach > kReferenceWidth || centre.y + reach < 0 ||
      centre.y - reach > kReferenceHeight)
    return std::nullopt;
  // The sizes took the absolute scale, so its sign counts only here. A flipped sprite with scale.x
  // -1 comes out unmirrored, as the two cancel.
  return SpritePlacement{centre.x - w * 0.5f, centre.y - h * 0.5f,       w, h, sprite.flipX != (scale.x < 0),
                         scale.y < 0,         -double(object.rotation())};
}

}  // namespace sw
