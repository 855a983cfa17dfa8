/*
 * Decides which asset paths, links and sound names from data may be used. An asset path is checked
 * twice: once as text, and once on disk with its symlinks resolved, which the text alone cannot
 * show. Links must have a plain web address and a host on the caller's list. The silent audio
 * backend runs both path checks before it looks for a recipe file and remembers the answer for
 * each name.
 */
#include "engine/assets.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <filesystem>

#include "audio/sound_recipe.h"
#include "engine/services.h"

namespace sw {

bool resolvesInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
  std::error_code ec;
  const auto base = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  // The weak form accepts a path whose last parts do not exist yet; other file system errors count
  // as outside.
  const auto real = std::filesystem::weakly_canonical(folder / path, ec);
  if (ec) return false;
  // Compares whole path parts, so /game/assets2 does not pass as inside /game/assets, as a text
  // prefix would. The folder itself is refused too, since nothing of the path remains after it.
  auto [baseEnd, realAt] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
  return baseEnd == base.end() && realAt != real.end();
}

bool isSafeAssetPath(const std::string& path) {
  if (path.empty() || path.size() > 512) return false;
  if (path[0] == '/' || path[0] == '~') return false;
  for (unsigned char c : path)
    if (c < 0x20 || c == '\\' || c == 0x7f || c == ':') return false;
  size_t start = 0;
  // The loop also runs when START equals the size, so "a/" yields an empty last part and is
  // refused, just as "a//b" is.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> linkHost(const std::string& address) {
  constexpr size_t kMaxLinkBytes = 2048;
  if (address.size() > kMaxLinkBytes) return std::nullopt;
  size_t at = 0;
  if (address.rfind("https://", 0) == 0)
    at = 8;
  else if (address.rfind("http://", 0) == 0)
    at = 7;
  else
    return std::nullopt;
  const size_t hostEnd = address.find_first_of("/?#", at);
  const std::string host =
      address.substr(at, hostEnd == std::string::npos ? std::string::npos : hostEnd - at);
  if (host.empty() || host.front() == '.' || host.front() == '-') return std::nullopt;
  std::string lower;
  for (char c : host) {
    const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
    if (!ok || static_cast<unsigned char>(c) >= 0x80) return std::nullopt;  // ports, user information, IPv6
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  constexpr std::string_view kPathCharacters = "-._~/?#[]@!*+,=:%&";  // & and = for a query
  // Checks everything after the host, so spaces, quotes, backslashes and control characters refuse
  // the whole link.
  for (size_t i = host.size() + at; i < address.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(address[i]);
    if (c >= 0x80 ||
        !(std::isalnum(c) || kPathCharacters.find(static_cast<char>(c)) != std::string_view::npos))
      return std::nullopt;
  }
  return lower;
}

bool isSafeLink(const std::string& address, const std::vector<std::string>& allowedHosts) {
  // The match is exact against the lower-cased host: list entries must be lower case, and a
  // subdomain needs its own entry.
  auto host = linkHost(address);
  return host && std::find(allowedHosts.begin(), allowedHosts.end(), *host) != allowedHosts.end();
}

bool Device::isDevelopmentBuild() const {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

// By default each name counts as present, so the base clipProblem() reports nothing until a
// backend overrides this.
bool AudioBackend::hasClip(const std::string&) const { return true; }

std::optional<std::string> AudioBackend::clipProblem(const std::string& name) const {
  if (hasClip(name)) return std::nullopt;
  return "no sound recipe " + name;
}

std::optional<std::string> SilentAudio::clipProblem(const std::string& name) const {
  if (!hasClip(name)) return "no sound recipe " + name;
  // Unlike the base class, this also parses the recipe, so a file that exists but cannot be read
  // as one is reported.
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
  // Missing names are remembered as well, so a recipe added later is not noticed by this object.
  known_.emplace(name, found);
  return found;
}

}  // namespace sw
