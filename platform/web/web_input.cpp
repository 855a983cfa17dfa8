/*
 * Routes the page's pointer, key and text events to the overlay while it holds the screen, and to
 * the engine otherwise. A press remembers the slider under it in that pointer's slot of drags_,
 * later events for the same id move it, and the release clears the slot. Typed text goes to the
 * focused input field, and followFocus tells the page where that field lies.
 */
#include "platform/web/web_input.h"

#include "engine/components.h"
#include "engine/engine.h"
#include "platform/overlay.h"
#include "platform/text_layout.h"
#include "platform/ui_lookup.h"
#include "platform/web/page_calls.h"

namespace sw {

void WebInput::pointer(Engine& engine, PointerKind kind, int id, Vec2 at) {
  if (id < 0 || id >= static_cast<int>(drags_.size())) return;
  Drag& drag = drags_[id];
  if (overlay_ && overlay_->holdsScreen(engine)) {
    // Forgotten here so that the drag does not resume once the overlay lets go.
    drag.slider = nullptr;
    if (kind == PointerKind::Down) overlay_->press(at);
    if (kind == PointerKind::Up) {
      engine.input().pointerUp(id);  // nothing pressed before the advert stays held
      overlay_->release(engine, at);
    }
    return;
  }
  // The position goes in before the press or release, so the engine sees those at the right place.
  engine.input().pointerMove(at, id);
  switch (kind) {
    case PointerKind::Move:
      break;
    case PointerKind::Down:
      drag.slider = sliderAt(engine, at.x, at.y);
      drag.scene = engine.sceneSerial();
      engine.input().pointerDown(id);
      break;
    case PointerKind::Up:
      engine.input().pointerUp(id);
      break;
  }
  if (drag.slider) {
    // The slider is a raw pointer, so the scene's serial is compared before shownComponent may
    // touch it.
    if (!engine.scene() || engine.sceneSerial() != drag.scene || !shownComponent(*drag.slider))
      drag.slider = nullptr;
    else
      dragSliderTo(engine, *drag.slider, at.x);
  }
  // Cleared last: the release's own position still moves the slider.
  if (kind == PointerKind::Up) drag.slider = nullptr;
}

void WebInput::key(Engine& engine, const std::string& name, bool down) {
  if (overlay_ && overlay_->holdsScreen(engine)) {
    if (down && name == "back") overlay_->back(engine);
    return;
  }
  engine.input().key(name, down);
}

void WebInput::typed(Engine& engine, const std::string& text) {
  composition_.clear();
  if (overlay_ && overlay_->holdsScreen(engine)) return;
  if (InputField* field = focusedField(engine)) field->setText(field->text() + text::sanitize(text));
}

void WebInput::backspace(Engine& engine) {
  // While the input method is composing, the field's committed text stays as it is.
  if (!composition_.empty()) return;
  if (InputField* field = focusedField(engine)) field->setText(text::dropLastCodePoint(field->text()));
}

void WebInput::followFocus(Engine& engine) {
  InputField* field = focusedField(engine);
  if (field == typingIn_) return;
  typingIn_ = field;
  composition_.clear();
  if (!field) {
    sw_page_typing_at(0, 0, 0, 0, 0);
    return;
  }
  Box box = field->gameObject().component<Rect>().screenBox();
  sw_page_typing_at(1, box.minX, box.minY, box.maxX - box.minX, box.maxY - box.minY);
}

}  // namespace sw
