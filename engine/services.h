#pragma once
// What the engine asks of the machine. The platform layer implements these with SDL; the
// headless runner uses the quiet versions below.
#include <map>
#include <optional>
#include <string>

#include "engine/view.h"

namespace sw {

class SoundSource;

class Device {
 public:
  virtual ~Device() = default;
  virtual int screenWidth() const { return kReferenceWidth; }
  virtual int screenHeight() const { return kReferenceHeight; }
  virtual void setResolution(int /*width*/, int /*height*/, bool /*fullscreen*/) {}
  virtual void keepScreenOn() {}
  virtual void quit() {}
  // Only checked http and https addresses arrive here (see isSafeLink).
  virtual void openLink(const std::string& /*address*/) {}
  virtual bool isDevelopmentBuild() const;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the source's clip from its start, stopping what the source was playing.
  virtual void play(SoundSource& /*source*/) {}
  virtual void stop(SoundSource& /*source*/) {}
  virtual bool isPlaying(const SoundSource& /*source*/) const { return false; }
  virtual void setSourceVolume(SoundSource& /*source*/) {}
  virtual void setListenerVolume(float /*volume*/) {}
  // Whether a clip has a recipe; a missing one plays silence (the engine warns once).
  virtual bool hasClip(const std::string& name) const;
  // What is wrong with a clip's recipe ("no sound recipe NAME", or the recipe's own error with
  // its file and field), or nothing.
  virtual std::optional<std::string> clipProblem(const std::string& name) const;
  // A scene ends: every source of it stops.
  virtual void stopAll() {}
};

// The headless backend: silent, but it knows which clips have a recipe under DIR.
class SilentAudio : public AudioBackend {
 public:
  explicit SilentAudio(std::string recipesDir) : dir_(std::move(recipesDir)) {}
  bool hasClip(const std::string& name) const override;
  // Reads and validates the recipe, as the mixer would before playing it.
  std::optional<std::string> clipProblem(const std::string& name) const override;

 private:
  std::string dir_;
  mutable std::map<std::string, bool, std::less<>> known_;  // what hasClip found, by name
};

// Receives the trace: one event a line, with the frame it happened in.
class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void event(int frame, const std::string& line) = 0;
};

// http or https with a host, no spaces or control characters.
bool isSafeLink(const std::string& address);

}  // namespace sw
