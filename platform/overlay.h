#pragma once
// Something that covers the game on the desktop (the advert on screen): the renderer draws its
// frame over everything, and the window hands it the pointer and the back key while it holds
// the screen. The platform knows nothing of who provides it; app/ wires the advert in.
#include <optional>

#include "engine/math.h"
#include "platform/advert_layout.h"

namespace sw {

class Engine;

class ScreenOverlay {
 public:
  virtual ~ScreenOverlay() = default;
  // What to draw over this frame, or nothing.
  virtual std::optional<AdvertFrame> frame() const = 0;
  // Whether it holds the screen (and with it the pointer and the keys).
  virtual bool holdsScreen(Engine& engine) const = 0;
  // The pointer at a view point while it holds the screen.
  virtual void press(Vec2 at) = 0;
  virtual void release(Engine& engine, Vec2 at) = 0;
  // The back key, as a phone's back button.
  virtual void back(Engine& engine) = 0;
};

}  // namespace sw
