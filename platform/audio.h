#pragma once
// Sound through SDL2_mixer: one mixer channel per sound source, clips synthesized from their
// recipes once and kept. Without an audio device everything is silent (one log line).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/services.h"
#include "platform/sdl_handles.h"

namespace sw {

class MixerAudio : public SilentAudio {
 public:
  // LOG gets the one line about a missing audio device or a broken recipe.
  MixerAudio(std::string recipesDir, std::function<void(const std::string&)> log);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool deviceOpen() const { return open_; }
  void play(SoundSource& source) override;
  void stop(SoundSource& source) override;
  bool isPlaying(const SoundSource& source) const override;
  void setSourceVolume(SoundSource& source) override;
  void setListenerVolume(float volume) override;
  void setMix(float music, float effects) override;
  void pauseEffects(bool paused) override;
  void stopAll() override;
  // Scripts change a source's volume field directly: the window passes it on every frame.
  void refreshVolumes(const std::vector<SoundSource*>& sources);

 private:
  Mix_Chunk* clip(const std::string& name);
  int channelFor(const SoundSource& source);
  float gainOf(const SoundSource& source) const;  // the player's music or effects volume

  std::string recipesDir_;
  std::function<void(const std::string&)> log_;
  bool open_ = false;
  std::map<std::string, sdl::Chunk> clips_;  // a null chunk: the recipe could not be made
  std::map<int, int> channels_;              // sound source id -> mixer channel
  std::vector<bool> held_;                   // by channel: a source of this scene holds it
  std::vector<bool> looping_;                // by channel: its last clip loops
  std::vector<bool> music_;                  // by channel: its last clip is music
  int allocated_ = 0;
  float musicGain_ = 1, effectsGain_ = 1;
};

}  // namespace sw
