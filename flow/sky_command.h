#pragma once
// The runner's `sky NAME` command (sky_command.cpp).
#include <optional>
#include <string>
#include <vector>

namespace sw {

class Engine;

// Traces `sky NAME = VALUE` for the running scene's sky material.
std::optional<std::string> printSkyProperty(Engine& engine, const std::vector<std::string>& args);

}  // namespace sw
