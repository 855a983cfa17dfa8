/*
 * Searches the scene's rects for the slider or input field in use, and walks up the parents to
 * learn whether a button is held.
 */
#include "platform/ui_lookup.h"

#include <algorithm>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/scene.h"

namespace sw {

double clampFrameSeconds(double seconds) { return std::clamp(seconds, 0.0, kMaxFrameSeconds); }

// shownComponent: engine/input.cpp (the engine asks the same of its buttons).

Slider* sliderAt(Engine& engine, float x, float y) {
  if (!engine.scene()) return nullptr;
  const auto& rects = engine.scene()->rects();
  // Backwards, since drawing runs forwards through the same list: the last match is on top.
  for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
    Rect& r = **it;
    auto* slider = r.gameObject().tryComponent<Slider>();
    if (!slider || !slider->interactable || !shownComponent(*slider) || !r.underCanvas()) continue;
    if (r.screenBox().contains(x, y)) return slider;
  }
  return nullptr;
}

InputField* focusedField(Engine& engine) {
  if (!engine.scene()) return nullptr;
  for (Rect* r : engine.scene()->rects()) {
    auto* field = r->gameObject().tryComponent<InputField>();
    if (field && field->focused && shownComponent(*field)) return field;
  }
  return nullptr;
}

bool pressedAt(const GameObject& object) {
  // The nearest enabled button decides, even if one above it is pressed; a canvas ends the walk
  // before its own button is asked.
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (o->tryComponent<Canvas>()) return false;
    if (const auto* b = o->tryComponent<Button>(); b && b->enabled()) return b->pressed;
  }
  return false;
}

void dragSliderTo(Engine& engine, Slider& slider, float x) {
  Box box = slider.gameObject().component<Rect>().screenBox();
  float width = box.maxX - box.minX;
  // A box from 100 to 300 with x = 250 gives t = 0.75; a box without width gives the minimum.
  float t = width > 0 ? std::clamp((x - box.minX) / width, 0.f, 1.f) : 0.f;
  engine.input().slide(slider, slider.minValue + t * (slider.maxValue - slider.minValue));
}

}  // namespace sw
