// Loads the desktop front end module from beside the program or from its installed folder.
#include <dlfcn.h>

#include <filesystem>

#include "app/front_end.h"
#include "app/install_paths.h"

namespace sw {

namespace {

constexpr const char* kModuleName = "libstairwell_front.so";

// Beside the program (the build folder), else where `cmake --install` puts it.
std::filesystem::path modulePath() {
  const std::filesystem::path beside = programFolder() / kModuleName;
  std::error_code ec;
  if (std::filesystem::is_regular_file(beside, ec)) return beside;
  return moduleFolderInstalled() / kModuleName;
}

}  // namespace

const FrontEnd* frontEnd(std::string& error) {
  static const FrontEnd* loaded = nullptr;
  static std::string problem;
  if (loaded) return loaded;
  if (problem.empty()) {
    const std::filesystem::path module = modulePath();
    // Kept loaded for the rest of the program: its code runs until the program ends.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto entry =
        handle ? reinterpret_cast<const FrontEnd* (*)()>(dlsym(handle, "stairwell_front_end")) : nullptr;
    if (entry) loaded = entry();
    if (!loaded) {
      const char* why = dlerror();
      problem = "the desktop front end (" + module.string() + ") could not be loaded" +
                (why ? std::string(": ") + why : std::string());
    }
  }
  error = problem;
  return loaded;
}

}  // namespace sw
