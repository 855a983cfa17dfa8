/*
 * Turns a sound's name into a page clip id, synthesizing the samples at the first request, and
 * passes playback on to the page by source id. The volume last sent for each source is remembered,
 * so that the per-frame refresh calls the page only for changes.
 */
#include "platform/web/web_audio.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "audio/sound_recipe.h"
#include "engine/assets.h"
#include "engine/components.h"
#include "platform/web/page_calls.h"

namespace sw {

namespace {

constexpr int kRate = 44100;

// The finite test comes first because clamp would let NaN through, and NaN never equals itself, so
// refreshVolumes would send it every frame. Infinity becomes 0 too, not 1.
float pageVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f; }

}  // namespace

WebAudio::WebAudio(std::string recipesDir, std::function<void(const std::string&)> log)
    : SilentAudio(recipesDir), recipesDir_(std::move(recipesDir)), log_(std::move(log)) {}

int WebAudio::clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  // The entry starts at -1 and stays so on each early return, so a name that failed is not tried
  // or logged again. The reference writes the real id into the map.
  int& id = clips_[name];
  id = -1;
  if (!isSafeAssetPath(name) || !resolvesInside(recipesDir_, name + ".json") || !hasClip(name))
    return id;  // the engine has warned
  auto recipe = loadSoundRecipe(std::filesystem::path(recipesDir_) / (name + ".json"));
  if (auto* error = std::get_if<std::string>(&recipe)) {
    log_("sound " + name + " cannot be made: " + *error);
    return id;
  }
  SynthesizedClip samples = synthesize(std::get<SoundRecipe>(recipe), kRate);
  if (samples.samples.empty()) return id;
  // Ids start at 0, so only negative values mean failure.
  id = nextClip_++;
  sw_page_clip(id, samples.samples.data(), static_cast<int>(samples.samples.size()), samples.sampleRate);
  return id;
}

void WebAudio::play(SoundSource& source) {
  if (source.clip.empty()) return;
  int id = clip(source.clip.name);
  if (id < 0) {
    sw_page_stop(source.id);  // a source plays one clip at a time: the old one stops anyway
    return;
  }
  // Recorded as sent, so the next refresh does not repeat it.
  volumes_[source.id] = pageVolume(source.volume);
  sw_page_play(source.id, id, pageVolume(source.volume), source.loop ? 1 : 0);
}

void WebAudio::stop(SoundSource& source) { sw_page_stop(source.id); }

bool WebAudio::isPlaying(const SoundSource& source) const { return sw_page_playing(source.id) != 0; }

void WebAudio::setSourceVolume(SoundSource& source) {
  float volume = pageVolume(source.volume);
  auto known = volumes_.find(source.id);
  // A source that has not played needs no call: play reads its volume itself.
  if (known == volumes_.end()) return;
  known->second = volume;
  sw_page_set_volume(source.id, volume);
}

void WebAudio::refreshVolumes(const std::vector<SoundSource*>& sources) {
  for (const SoundSource* source : sources) {
    auto known = volumes_.find(source->id);
    float volume = pageVolume(source->volume);
    if (known == volumes_.end() || known->second == volume) continue;  // a call across only when it moved
    known->second = volume;
    sw_page_set_volume(source->id, volume);
  }
}

void WebAudio::setListenerVolume(float volume) { sw_page_set_listener_volume(pageVolume(volume)); }

void WebAudio::stopAll() {
  // Until a source plays again, its volume changes are no longer sent.
  volumes_.clear();
  sw_page_stop_loops();
}

}  // namespace sw
