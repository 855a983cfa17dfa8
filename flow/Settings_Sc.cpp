/*
 * Changes settings through changeSetting and draws the labels from playerSettings, so the window
 * keeps no second copy of the values. The sliders are polled in onUpdate: a drag applies each new
 * volume at once but leaves the file alone, and a flag for each slider remembers that a write is
 * owed. Letting go, using a step button or closing the window settles it.
 */
#include "flow/Settings_Sc.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/reflection.h"
#include "engine/settings.h"

namespace sw {

namespace {
const char* const kBackKey = "back";
}  // namespace

const char* switchWord(bool on) { return on ? "켬" : "끔"; }

// Sorts a percentage into four names: 90 is small, exactly 100 normal, 125 large, and 140 or more
// very large.
const char* textSizeName(int percent) {
  if (percent < 100) return "작게";
  if (percent == 100) return "보통";
  if (percent < 140) return "크게";
  return "아주 크게";
}

// The sliders must take the stored volumes before the first onUpdate, or followSlider would take
// their scene positions for a change by the player and store those.
void Settings_Sc::onStart() {
  Music_Slider->setValue(float(playerSettings().musicVolume));
  Effects_Slider->setValue(float(playerSettings().effectsVolume));
  showLabels();
}

// A slider is heard while it is dragged and kept in the file once it is let go, so that a drag
// does not rewrite the file at every step.
void Settings_Sc::followSlider(Slider& slider, std::string_view key, int current, bool& unsaved) {
  // Rounded to a whole number so that it compares with the setting: 49.6 counts as 50.
  const int value = static_cast<int>(std::lround(slider.value()));
  const bool dragging = pointerHeld();
  // Dragging from 50 to 60 applies 60 and sets the flag. On release the slider already equals the
  // setting, so the second branch does the owed write. A change with no pointer held is written at
  // once.
  if (value != current) {
    changeSetting(key, value, !dragging);
    unsaved = dragging;
  } else if (unsaved && !dragging) {
    changeSetting(key, value);
    unsaved = false;
  }
}

// Moves the slider together with the setting; otherwise the next followSlider would see the old
// position as a change and put the volume back. A step of 10 from 95 stops at 100.
void Settings_Sc::stepVolume(Slider& slider, std::string_view key, int current, int step) {
  const int value = std::clamp(current + step, 0, 100);
  slider.setValue(float(value));
  changeSetting(key, value);
}

void Settings_Sc::is_Music_Step(int step) {
  stepVolume(*Music_Slider, setting_keys::kMusicVolume, playerSettings().musicVolume, step);
  // The step has just written this volume, so an earlier drag owes nothing more.
  musicUnsaved_ = false;
}

void Settings_Sc::is_Effects_Step(int step) {
  stepVolume(*Effects_Slider, setting_keys::kEffectsVolume, playerSettings().effectsVolume, step);
  effectsUnsaved_ = false;
}

void Settings_Sc::onUpdate() {
  followSlider(*Music_Slider, setting_keys::kMusicVolume, playerSettings().musicVolume, musicUnsaved_);
  followSlider(*Effects_Slider, setting_keys::kEffectsVolume, playerSettings().effectsVolume,
               effectsUnsaved_);
  showLabels();  // F11 changes fullscreen from outside the window
  // Comes after both sliders were followed, so is_Close works with this frame's volumes and flags.
  if (keyPressed(kBackKey)) is_Close();
}

void Settings_Sc::showLabels() {
  const PlayerSettings& s = playerSettings();
  // Runs every frame through onUpdate, so a text is set only when its line differs.
  auto show = [](Text& text, const std::string& line) {
    if (text.text() != line) text.setText(line);
  };
  show(*Mute_Text, std::string("음소거: ") + switchWord(s.muted));
  show(*Fullscreen_Text, std::string("전체 화면: ") + switchWord(s.fullscreen));
  show(*Text_Size_Text, std::string("글자 크기: ") + textSizeName(s.textSize));
  show(*Flashing_Text, std::string("깜빡임 줄이기: ") + switchWord(s.reduceFlashing));
}

void Settings_Sc::is_Mute() {
  changeSetting(setting_keys::kMute, playerSettings().muted ? 0 : 1);
  showLabels();
}

void Settings_Sc::is_Fullscreen() {
  changeSetting(setting_keys::kFullscreen, playerSettings().fullscreen ? 0 : 1);
  showLabels();
}

void Settings_Sc::is_Text_Size() {
  changeSetting(setting_keys::kTextSize, nextTextSize(playerSettings().textSize));
  showLabels();
}

void Settings_Sc::is_Flashing() {
  changeSetting(setting_keys::kReduceFlashing, playerSettings().reduceFlashing ? 0 : 1);
  showLabels();
}

// The window can close while a slider is still held, before followSlider has seen the release. The
// settings already hold the dragged volumes, so writing them back under their keys is enough to
// keep them.
void Settings_Sc::is_Close() {
  if (musicUnsaved_) changeSetting(setting_keys::kMusicVolume, playerSettings().musicVolume);
  if (effectsUnsaved_) changeSetting(setting_keys::kEffectsVolume, playerSettings().effectsVolume);
  musicUnsaved_ = effectsUnsaved_ = false;
  gameObject().SetActive(false);
}

const Registration settingsRegistration = ComponentClass<Settings_Sc>("Settings_Sc")
                                              .field("Music_Slider", &Settings_Sc::Music_Slider)
                                              .field("Effects_Slider", &Settings_Sc::Effects_Slider)
                                              .field("Mute_Text", &Settings_Sc::Mute_Text)
                                              .field("Fullscreen_Text", &Settings_Sc::Fullscreen_Text)
                                              .field("Text_Size_Text", &Settings_Sc::Text_Size_Text)
                                              .field("Flashing_Text", &Settings_Sc::Flashing_Text)
                                              .op("is_Mute", &Settings_Sc::is_Mute)
                                              .op("is_Fullscreen", &Settings_Sc::is_Fullscreen)
                                              .op("is_Text_Size", &Settings_Sc::is_Text_Size)
                                              .op("is_Flashing", &Settings_Sc::is_Flashing)
                                              .op("is_Close", &Settings_Sc::is_Close)
                                              .op("is_Music_Step", &Settings_Sc::is_Music_Step)
                                              .op("is_Effects_Step", &Settings_Sc::is_Effects_Step);

}  // namespace sw
