/*
 * Turns stored or requested numbers into valid player settings. Both reading the preferences and
 * setting a single key go through normalise, so the ranges are kept in one place.
 */
#include "engine/settings.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "os/preferences.h"

namespace sw {

namespace {

// Only a strictly closer size replaces the best so far, so a tie goes to the earlier, smaller
// step: 110 gives 100, and 130 gives 120.
int nearestTextSize(int value) {
  int best = kTextSizes[0];
  for (int size : kTextSizes)
    if (std::abs(size - value) < std::abs(best - value)) best = size;
  return best;
}

}  // namespace

// Volumes are clamped (130 becomes 100), flags become 0 or 1 (7 becomes 1) and text sizes snap to
// a step. A new setting needs its key here first, or set refuses it.
std::optional<int> PlayerSettings::normalise(std::string_view key, int value) {
  using namespace setting_keys;
  if (key == kMusicVolume || key == kEffectsVolume) return std::clamp(value, 0, 100);
  if (key == kMute || key == kFullscreen || key == kReduceFlashing || key == kNoticeSeen) return value != 0;
  if (key == kTextSize) return nearestTextSize(value);
  return std::nullopt;
}

PlayerSettings PlayerSettings::read(const PreferenceStore& prefs) {
  using namespace setting_keys;
  PlayerSettings s;
  auto stored = [&prefs](std::string_view key, int fallback) {
    // The result of normalise is used without a check, so this may be called only with keys
    // normalise knows.
    std::string name(key);
    return prefs.hasKey(name) ? *normalise(key, prefs.getInt(name)) : fallback;
  };
  s.musicVolume = stored(kMusicVolume, s.musicVolume);
  s.effectsVolume = stored(kEffectsVolume, s.effectsVolume);
  // The flags' fallback of 0 repeats their false defaults in the struct; a default changed there
  // must be changed here too.
  s.muted = stored(kMute, 0) != 0;
  s.fullscreen = stored(kFullscreen, 0) != 0;
  s.textSize = stored(kTextSize, s.textSize);
  s.reduceFlashing = stored(kReduceFlashing, 0) != 0;
  s.noticeSeen = stored(kNoticeSeen, 0) != 0;
  return s;
}

bool PlayerSettings::set(std::string_view key, int value) {
  using namespace setting_keys;
  auto v = normalise(key, value);
  // An unknown key leaves every field as it was.
  if (!v) return false;
  if (key == kMusicVolume) musicVolume = *v;
  if (key == kEffectsVolume) effectsVolume = *v;
  if (key == kMute) muted = *v != 0;
  if (key == kFullscreen) fullscreen = *v != 0;
  if (key == kTextSize) textSize = *v;
  if (key == kReduceFlashing) reduceFlashing = *v != 0;
  if (key == kNoticeSeen) noticeSeen = *v != 0;
  return true;
}

int nextTextSize(int size, bool backwards) {
  const int count = static_cast<int>(kTextSizes.size());
  int at = static_cast<int>(std::find(kTextSizes.begin(), kTextSizes.end(), nearestTextSize(size)) -
                            kTextSizes.begin());
  // Going back adds count - 1 instead of subtracting 1, so the index never turns negative: from
  // 85, (0 + 3) % 4 = 3 gives 140. Going forward from 140, (3 + 1) % 4 = 0 gives 85.
  at = (at + (backwards ? count - 1 : 1)) % count;
  return kTextSizes[static_cast<size_t>(at)];
}

}  // namespace sw
