#pragma once
// Where the program finds its parts: the front end module and the game's data (scenes/ and
// assets/), from the program's own place, so that it runs from any folder and from the menu.
#include <filesystem>

namespace sw {

// The folder of the running program (symbolic links followed); empty if it cannot be told.
std::filesystem::path programFolder();

// The folder that holds scenes/ and assets/: installed, PREFIX/share/stairwell beside
// PREFIX/bin; built in the source tree, the tree above the build folder; else the working folder.
std::filesystem::path dataFolder();

// Where the front end module may lie, in the order to try.
std::filesystem::path moduleFolderInstalled();

}  // namespace sw
