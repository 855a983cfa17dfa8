#include "engine/assets.h"

#include <algorithm>

#include <filesystem>

#include "audio/sound_recipe.h"
#include "engine/services.h"

namespace sw {

bool resolvesInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
  std::error_code ec;
  const auto base = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  const auto real = std::filesystem::weakly_canonical(folder / path, ec);
  if (ec) return false;
  auto [baseEnd, realAt] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
  return baseEnd == base.end() && realAt != real.end();
}

bool isSafeAssetPath(const std::string& path) {
  if (path.empty() || path.size() > 512) return false;
  if (path[0] == '/' || path[0] == '~') return false;
  for (unsigned char c : path)
    if (c < 0x20 || c == '\\' || c == 0x7f || c == ':') return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

bool isSafeLink(const std::string& address) {
  std::string rest;
  if (address.rfind("https://", 0) == 0)
    rest = address.substr(8);
  else if (address.rfind("http://", 0) == 0)
    rest = address.substr(7);
  else
    return false;
  if (rest.empty() || rest[0] == '/' || address.size() > 2048) return false;
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
  return true;
}

bool Device::isDevelopmentBuild() const {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

bool AudioBackend::hasClip(const std::string&) const { return true; }

std::optional<std::string> AudioBackend::clipProblem(const std::string& name) const {
  if (hasClip(name)) return std::nullopt;
  return "no sound recipe " + name;
}

std::optional<std::string> SilentAudio::clipProblem(const std::string& name) const {
  if (!hasClip(name)) return "no sound recipe " + name;
  auto recipe = loadSoundRecipe(std::filesystem::path(dir_) / (name + ".json"));
  if (auto* error = std::get_if<std::string>(&recipe)) return *error;
  return std::nullopt;
}

// Asked at every play: the folder is looked at once a name.
bool SilentAudio::hasClip(const std::string& name) const {
  if (auto known = known_.find(name); known != known_.end()) return known->second;
  std::error_code ec;
  const bool found = isSafeAssetPath(name) && resolvesInside(dir_, name + ".json") &&
                     std::filesystem::is_regular_file(std::filesystem::path(dir_) / (name + ".json"), ec);
  known_.emplace(name, found);
  return found;
}

}  // namespace sw
