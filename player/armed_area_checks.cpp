// Areas that arm the tap surface ("KeyPad", "Ev_Bt") must not overlap, where the character
// stands, with another area she touches: leaving any area switches the surface off, so stepping
// out of the other one while at the keypad leaves a keypad that no tap opens. Reported with both
// places so the stage author can move them apart (at least the character's width). Areas closer
// than she walks between two physics steps count as overlapping: she leaves the one and enters
// the other in the same step, and the leaving wins.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/checks.h"
#include "engine/components.h"
#include "engine/scene.h"
#include "player/Player_Sc.h"

namespace sw {

namespace {

const char* const kArmingTags[] = {"KeyPad", "Ev_Bt"};

// She walks every frame and touches are found every physics step (0.02 s): at 60 frames a
// second two frames' walk can lie between two steps.
constexpr float kStepWalk = kPlayerWalkSpeed * 2.f / 60.f;

bool arms(const GameObject& object) {
  return std::any_of(std::begin(kArmingTags), std::end(kArmingTags),
                     [&](const char* tag) { return object.CompareTag(tag); });
}

// Areas riding on a camera (the inventory slots, the tap surface) move with her.
bool ridesOnCamera(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o->tryComponent<Camera>()) return true;
  return false;
}

// The box of centres from which a character of SIZE touches AREA, grown by MARGIN each way.
Box reachFrom(const Box& area, Vec2 size, float margin = 0) {
  return {area.minX - size.x / 2 - margin, area.minY - size.y / 2 - margin, area.maxX + size.x / 2 + margin,
          area.maxY + size.y / 2 + margin};
}

bool inside(const Box& inner, const Box& outer) {
  return inner.minX >= outer.minX && inner.maxX <= outer.maxX && inner.minY >= outer.minY &&
         inner.maxY <= outer.maxY;
}

// Heights of her area's middle where she stands: at her start and in the middle of each floor
// area (the stages lay floor areas out at her height).
std::vector<float> standingHeights(const Scene& scene, const Box& start) {
  std::vector<float> heights{(start.minY + start.maxY) / 2};
  for (GameObject* object : scene.objects())
    if (object->CompareTag("F1") || object->CompareTag("F2"))
      if (auto* area = object->tryComponent<TriggerArea>()) {
        const Box box = area->worldBox();
        heights.push_back((box.minY + box.maxY) / 2);
      }
  return heights;
}

// Whether, at one of HEIGHTS, she can touch both boxes and step out of OTHER while in ARMED.
bool trapsAt(const Box& armed, const Box& other, const std::vector<float>& heights) {
  const float minX = std::max(armed.minX, other.minX);
  const float maxX = std::min(armed.maxX, other.maxX);
  if (minX > maxX || inside(armed, other)) return false;
  return std::any_of(heights.begin(), heights.end(), [&](float y) {
    return armed.minY <= y && y <= armed.maxY && other.minY <= y && y <= other.maxY;
  });
}

void checkCharacter(const CheckContext& context, const GameObject& character) {
  const Scene& scene = context.scene();
  const auto* own = character.tryComponent<TriggerArea>();
  if (!own) return;
  const Box start = own->worldBox();
  const Vec2 size{start.maxX - start.minX, start.maxY - start.minY};
  const std::vector<float> heights = standingHeights(scene, start);
  for (GameObject* armedObject : scene.objects()) {
    const auto* armedArea = armedObject->tryComponent<TriggerArea>();
    if (!armedArea || !arms(*armedObject)) continue;
    const Box armed = reachFrom(armedArea->worldBox(), size);
    for (GameObject* other : scene.objects()) {
      const auto* area = other->tryComponent<TriggerArea>();
      if (!area || other == armedObject || other == &character || character.isAncestorOf(*other) ||
          ridesOnCamera(*other))
        continue;
      if (!trapsAt(armed, reachFrom(area->worldBox(), size, kStepWalk), heights)) continue;
      context.problem(Place(*armedObject, "TriggerArea", "size"),
                      "the \"" + armedObject->tag() + "\" area overlaps, where " + character.name() +
                          " stands, the area of " + other->path() +
                          "; stepping out of that one there switches the tap surface off (keep them "
                          "at least her width and a step apart)");
    }
  }
}

void checkArmedAreas(CheckContext& context) {
  for (GameObject* object : context.scene().objects())
    if (object->CompareTag("Player")) checkCharacter(context, *object);
}

const bool registered = (registerStageRule("player.armed_areas", checkArmedAreas), true);

}  // namespace

}  // namespace sw
