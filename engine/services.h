#pragma once
// What the engine asks of the machine. The platform layer implements these with SDL; the
// headless runner uses the quiet versions below.
#include <map>
#include <optional>
#include <string>
#include <vector>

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
  // The player's fullscreen setting (the window follows it).
  virtual void setFullscreen(bool /*fullscreen*/) {}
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
  // The player's volumes of music and of effects (0..1), under the listener volume.
  virtual void setMix(float /*music*/, float /*effects*/) {}
  // The game is paused: effects hold where they are (music goes on); sounds started meanwhile
  // (the pause window's own clicks) play.
  virtual void pauseEffects(bool /*paused*/) {}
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

// A plain http or https address: the scheme, a host of letters, digits, '-' and '.', then a
// path, query or fragment of the characters an address needs, and nothing a shell, a program's
// options or a browser could read otherwise (no user information, spaces, quotes, ; | & $ ( ) < >,
// controls or bytes past ASCII). Its host, lower-cased, or nothing.
std::optional<std::string> linkHost(const std::string& address);

// A plain address whose host is one of ALLOWED_HOSTS.
bool isSafeLink(const std::string& address, const std::vector<std::string>& allowedHosts);

}  // namespace sw
