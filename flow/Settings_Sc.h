#pragma once
// The settings window, reached from the title and from the pause window: music and effects
// volume, mute, fullscreen, text size and reduced flashing, each kept at once under its
// "Setting_*" key. The back key closes it. Its "Keys" button leads to the key bindings.
#include "engine/script.h"

namespace sw {

class Slider;
class Text;

class Settings_Sc : public Script {
 public:
  ComponentRef<Slider> Music_Slider;    // 0..100
  ComponentRef<Slider> Effects_Slider;  // 0..100
  ComponentRef<Text> Mute_Text;
  ComponentRef<Text> Fullscreen_Text;
  ComponentRef<Text> Text_Size_Text;
  ComponentRef<Text> Flashing_Text;

  void onStart() override;
  void onUpdate() override;

  void is_Mute();        // switches mute
  void is_Fullscreen();  // switches fullscreen
  void is_Text_Size();   // the next text size, round
  void is_Flashing();    // switches reduced flashing
  void is_Close();
  // The volumes a step at a time (the buttons beside the sliders, for keys and gamepads): STEP
  // is added and the result kept within 0..100.
  void is_Music_Step(int step);
  void is_Effects_Step(int step);

 private:
  void followSlider(Slider& slider, std::string_view key, int current, bool& unsaved);
  void showLabels();
  void stepVolume(Slider& slider, std::string_view key, int current, int step);
  bool musicUnsaved_ = false, effectsUnsaved_ = false;
};

// What a switch's label says, and the name of a text size.
const char* switchWord(bool on);
const char* textSizeName(int percent);

}  // namespace sw
