#pragma once
// The runner's `ad` command (ad_commands.cpp): the simulated networks' answers.
#include <optional>
#include <string>
#include <vector>

namespace sw {
class Engine;
}

namespace sw::ads {

// ARGS: NETWORK ANSWER. Returns the usage text when they are not understood.
std::optional<std::string> runAdCommand(Engine& engine, const std::vector<std::string>& args);

}  // namespace sw::ads
