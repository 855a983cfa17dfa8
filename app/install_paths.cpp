/*
 * Works out the program's folders from the running executable, so they do not depend on where it
 * was started until the last fallback, the working folder. dataFolder tests each candidate by what
 * it holds; moduleFolderInstalled only builds a path and tests nothing.
 */
#include "app/install_paths.h"

namespace sw {

namespace fs = std::filesystem;

#ifndef STAIRWELL_MODULE_FROM_BIN
#define STAIRWELL_MODULE_FROM_BIN "../lib/stairwell"
#endif
#ifndef STAIRWELL_DATA_FROM_BIN
#define STAIRWELL_DATA_FROM_BIN "../share/stairwell"
#endif

namespace {

bool holdsGameData(const fs::path& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_regular_file(folder / "scenes" / "build.json", ec) &&
         fs::is_directory(folder / "assets", ec);
}

}  // namespace

fs::path programFolder() {
  std::error_code ec;
  auto self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path();
}

fs::path dataFolder() {
  const fs::path program = programFolder();
  if (!program.empty()) {
    // With the default setting, a program in /opt/g/bin tries /opt/g/share/stairwell first, then
    // /opt/g.
    for (const fs::path& candidate : {program / STAIRWELL_DATA_FROM_BIN, program / ".."}) {
      if (holdsGameData(candidate)) return candidate.lexically_normal();
    }
  }
  return fs::path(".");
}

fs::path moduleFolderInstalled() {
  const fs::path program = programFolder();
  return program.empty() ? fs::path() : (program / STAIRWELL_MODULE_FROM_BIN).lexically_normal();
}

}  // namespace sw
