#pragma once
// The player's own settings. They live in the preference file under "Setting_*" keys, never
// under the game's own keys, are read when the engine starts and take effect as soon as they
// change (Engine::changeSetting).
#include <array>
#include <optional>
#include <string_view>

namespace sw {

class PreferenceStore;

namespace setting_keys {
inline constexpr std::string_view kMusicVolume = "Setting_Music_Volume";        // percent, 0..100
inline constexpr std::string_view kEffectsVolume = "Setting_Effects_Volume";    // percent, 0..100
inline constexpr std::string_view kMute = "Setting_Mute";                       // 0 or 1
inline constexpr std::string_view kFullscreen = "Setting_Fullscreen";           // 0 or 1
inline constexpr std::string_view kTextSize = "Setting_Text_Size";              // a percent of kTextSizes
inline constexpr std::string_view kReduceFlashing = "Setting_Reduce_Flashing";  // 0 or 1
inline constexpr std::string_view kNoticeSeen = "Setting_Notice_Seen";          // 0 or 1
}  // namespace setting_keys

// The text sizes the player chooses from, in percent of the size a scene gives a text.
inline constexpr std::array<int, 4> kTextSizes = {85, 100, 120, 140};

struct PlayerSettings {
  int musicVolume = 80;
  int effectsVolume = 100;
  bool muted = false;
  bool fullscreen = false;
  int textSize = 100;
  bool reduceFlashing = false;
  bool noticeSeen = false;

  float musicGain() const { return muted ? 0.f : float(musicVolume) / 100.f; }
  float effectsGain() const { return muted ? 0.f : float(effectsVolume) / 100.f; }
  float textScale() const { return float(textSize) / 100.f; }

  // The stored settings; a key never stored keeps its default, a stored value out of its range
  // is brought into it (a volume clamped, a text size to the nearest step).
  static PlayerSettings read(const PreferenceStore& prefs);
  // KEY's value brought into its range, or nothing when KEY is not a setting.
  static std::optional<int> normalise(std::string_view key, int value);
  // Sets KEY to VALUE (brought into its range); false when KEY is not a setting.
  bool set(std::string_view key, int value);
};

// The step of kTextSizes after (or, with BACKWARDS, before) SIZE, wrapping around.
int nextTextSize(int size, bool backwards = false);

}  // namespace sw
