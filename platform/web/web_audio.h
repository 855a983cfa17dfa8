#pragma once
// Sound through the page's Web Audio: clips synthesized in the module from their recipes (as
// on the desktop), handed to the page once, and played there, one voice per sound source. The
// browser lets sound start only after the first touch or key; loops asked for before it start
// then.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/services.h"

namespace sw {

class WebAudio : public SilentAudio {
 public:
  WebAudio(std::string recipesDir, std::function<void(const std::string&)> log);

  void play(SoundSource& source) override;
  void stop(SoundSource& source) override;
  bool isPlaying(const SoundSource& source) const override;
  void setSourceVolume(SoundSource& source) override;
  void setListenerVolume(float volume) override;
  void stopAll() override;
  // Scripts change a source's volume field directly: passed on every frame.
  void refreshVolumes(const std::vector<SoundSource*>& sources);

 private:
  int clip(const std::string& name);  // the page's clip id, or -1

  std::string recipesDir_;
  std::function<void(const std::string&)> log_;
  std::map<std::string, int> clips_;
  std::map<int, float> volumes_;  // by source id: the volume the page has
  int nextClip_ = 0;
};

}  // namespace sw
