#pragma once
// The desktop front end (the window, sound and fonts: SDL and the libraries under it) is a
// module of its own, loaded only by the commands that draw: `play` and the runner's `shot`. So
// `run` and `check` start without loading any display, sound or font library.
#include <optional>
#include <string>
#include <vector>

#include "app/play.h"

namespace sw {

class Engine;

struct FrontEnd {
  int (*play)(const PlayOptions& options);
  std::optional<std::string> (*shot)(Engine& engine, const std::vector<std::string>& args);
};

// The front end, loaded at the first call from beside the program; null, with ERROR set, when
// it cannot be loaded.
const FrontEnd* frontEnd(std::string& error);

// In the desktop front end (app/play_sdl.cpp, app/front_end_module.cpp).
int playInWindow(const PlayOptions& options);
std::optional<std::string> saveShotCommand(Engine& engine, const std::vector<std::string>& args);

}  // namespace sw

// The module's one entry point.
extern "C" const sw::FrontEnd* stairwell_front_end();
