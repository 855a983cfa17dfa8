#pragma once
// Reads a file of outside data (stage data, controllers, recipes, scripts, the build list)
// whole, but never more than a cap: the read stops at the cap, and what is not a regular file
// (a folder, a FIFO, a device such as /dev/zero, also behind a symlink) is refused unread.
#include <cstddef>
#include <filesystem>
#include <string>

#include "core/problem.h"

namespace sw {

// The file's bytes, or a problem whose `where` is the file and whose `what` says why.
Result<std::string> readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace sw
