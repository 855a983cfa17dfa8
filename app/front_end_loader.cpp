// Loads the desktop front end module from the program's own folder.
#include <dlfcn.h>

#include <filesystem>

#include "app/front_end.h"

namespace sw {

namespace {

constexpr const char* kModuleName = "libstairwell_front.so";

std::filesystem::path programFolder() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
}

}  // namespace

const FrontEnd* frontEnd(std::string& error) {
  static const FrontEnd* loaded = nullptr;
  static std::string problem;
  if (loaded) return loaded;
  if (problem.empty()) {
    const std::filesystem::path module = programFolder() / kModuleName;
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
