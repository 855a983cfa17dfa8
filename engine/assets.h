#pragma once
// Asset handles set from scene files: sprites are SVG paths under assets/, clips are the names
// of sound recipes under assets/sounds/. Both are plain values; the backends resolve them.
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

}  // namespace sw
