#pragma once
// Asset handles set from scene files: sprites are SVG paths under assets/, clips are the names
// of sound recipes under assets/sounds/. Both are plain values; the backends resolve them.
#include <filesystem>
#include <string>

namespace sw {

struct Sprite {
  std::string path;  // empty: no sprite
  bool empty() const { return path.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

struct SoundClip {
  std::string name;  // empty: no clip
  bool empty() const { return name.empty(); }
  friend bool operator==(const SoundClip&, const SoundClip&) = default;
};

// Asset paths come from stage data: refuse anything that could leave the assets folder.
bool isSafeAssetPath(const std::string& path);

// Whether FOLDER / PATH, with every symlink on the way resolved, still lies inside FOLDER (a
// symlink under assets/ that points elsewhere is refused like a path with "..").
bool resolvesInside(const std::filesystem::path& folder, const std::filesystem::path& path);

}  // namespace sw
