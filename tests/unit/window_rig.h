#pragma once
// A real game window for tests: SDL's off-screen video driver when there is no display, the
// display (a virtual X server under xvfb-run) when there is one.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>
#include <string>

#include "platform/window.h"
#include "tests/unit/platform_fixture.h"

namespace sw::test {

inline void useOffscreenVideoWithoutDisplay() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

struct WindowRig {
  DrawFixture f;
  DesktopDevice device{[](const std::string&) {}};
  std::unique_ptr<GameWindow> window;
  std::string error;

  explicit WindowRig(layout::Size size) {
    useOffscreenVideoWithoutDisplay();
    std::string fontError;
    FontSet* fonts = sharedFonts(fontError);
    if (!fonts) {
      ADD_FAILURE() << fontError;
      return;
    }
    window = std::make_unique<GameWindow>(WindowOptions{size, false}, *fonts, error);
  }
  bool ok() const { return window && window->ok(); }
};

}  // namespace sw::test
