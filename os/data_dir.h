#pragma once
// Where the user's data lives: $XDG_DATA_HOME/stairwell if XDG_DATA_HOME is an absolute path,
// else $HOME/.local/share/stairwell (HOME from the user database if unset).
#include <filesystem>

namespace sw {

// Empty when no home folder can be found.
std::filesystem::path userDataDir();

}  // namespace sw
