/*
 * Gives each sound source a mixer channel at its first play, which it keeps until stopAll. Clips
 * are synthesized on first use, wrapped as WAV images and cached by name. The vectors held_,
 * looping_ and music_ are indexed by channel and must grow together with allocated_. If the device
 * did not open, play and stop return at once.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <variant>
#include <vector>

#include "audio/sound_recipe.h"
#include "engine/assets.h"
#include "engine/components.h"

namespace sw {

namespace {

constexpr int kRate = 44100;
constexpr int kFirstChannels = 16;

// NaN would pass through the clamp and has no defined rounding, so anything not finite is silence.
// With the mixer's maximum of 128, 0.5 gives 64.
int mixerVolume(float volume) {
  if (!std::isfinite(volume)) return 0;
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Low byte first, as WAV stores numbers: 0x1234 goes out as 34 12.
void put16(std::vector<Uint8>& out, Uint16 v) {
  out.push_back(Uint8(v & 0xFF));
  out.push_back(Uint8(v >> 8));
}
void put32(std::vector<Uint8>& out, Uint32 v) {
  put16(out, Uint16(v & 0xFFFF));
  put16(out, Uint16(v >> 16));
}

// The mixer converts a WAV image to the device's format, so the synthesized clip goes in as one.
std::vector<Uint8> wavImage(const SynthesizedClip& clip) {
  Uint32 dataBytes = static_cast<Uint32>(clip.samples.size() * 2);
  std::vector<Uint8> out;
  out.reserve(44 + dataBytes);
  for (char c : std::string("RIFF")) out.push_back(Uint8(c));
  // This size leaves out the first eight bytes of the image: 100 samples are 200 data bytes, so
  // 236 is written here and the whole image is 244 bytes.
  put32(out, 36 + dataBytes);
  for (char c : std::string("WAVEfmt ")) out.push_back(Uint8(c));
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, Uint32(clip.sampleRate));
  // Bytes per second, followed by bytes per sample frame and bits per sample: mono at 16 bits
  // takes two bytes a frame.
  put32(out, Uint32(clip.sampleRate * 2));
  put16(out, 2);
  put16(out, 16);
  for (char c : std::string("data")) out.push_back(Uint8(c));
  put32(out, dataBytes);
  for (std::int16_t s : clip.samples) put16(out, static_cast<Uint16>(s));
  return out;
}

}  // namespace

MixerAudio::MixerAudio(std::string recipesDir, std::function<void(const std::string&)> log)
    : SilentAudio(recipesDir), recipesDir_(std::move(recipesDir)), log_(std::move(log)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    log_(std::string("no audio device (") + SDL_GetError() + "): the game is silent");
    return;
  }
  open_ = true;
  allocated_ = Mix_AllocateChannels(kFirstChannels);
  held_.assign(allocated_, false);
  looping_.assign(allocated_, false);
  music_.assign(allocated_, false);
}

MixerAudio::~MixerAudio() {
  if (!open_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_HaltChannel(-1);
  clips_.clear();  // chunks go before the device closes
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
  // The null entry goes in before anything can fail, so each early return below is remembered: a
  // bad clip is neither tried nor logged again. Map entries do not move, so the reference stays
  // good.
  sdl::Chunk& chunk = clips_[name];
  if (!isSafeAssetPath(name) || !resolvesInside(recipesDir_, name + ".json") || !hasClip(name))
    return nullptr;  // the engine has warned
  auto recipe = loadSoundRecipe(std::filesystem::path(recipesDir_) / (name + ".json"));
  if (auto* error = std::get_if<std::string>(&recipe)) {
    log_("sound " + name + " cannot be made: " + *error);
    return nullptr;
  }
  SynthesizedClip samples = synthesize(std::get<SoundRecipe>(recipe), kRate);
  if (samples.samples.empty()) return nullptr;
  std::vector<Uint8> wav = wavImage(samples);
  // The stream only points at wav, which must outlive the load; the 1 passed to the loader makes
  // it close the stream.
  SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  if (source) chunk.reset(Mix_LoadWAV_RW(source, 1));  // the mixer keeps its own copy
  if (!chunk) log_("sound " + name + " cannot be played: " + Mix_GetError());
  return chunk.get();
}

// The lowest channel that no source of the scene holds and that is not still ringing out a
// one-shot clip of the previous scene.
int MixerAudio::channelFor(const SoundSource& source) {
  if (auto it = channels_.find(source.id); it != channels_.end()) return it->second;
  int channel = 0;
  while (channel < allocated_ && (held_[channel] || Mix_Playing(channel))) ++channel;
  if (channel >= allocated_) {
    // At least doubles the channels: when all 16 are busy, channel is 16 and max(32, 17) asks for
    // 32. The flags of the new channels start false.
    allocated_ = Mix_AllocateChannels(std::max(allocated_ * 2, channel + 1));
    held_.resize(allocated_, false);
    looping_.resize(allocated_, false);
    music_.resize(allocated_, false);
  }
  channels_[source.id] = channel;
  held_[channel] = true;
  return channel;
}

void MixerAudio::play(SoundSource& source) {
  if (!open_ || source.clip.empty()) return;
  int channel = channelFor(source);
  // Halting comes before the clip lookup, so a source whose new clip cannot be made falls silent
  // instead of carrying on with the old one.
  Mix_HaltChannel(channel);  // a source plays one clip at a time, from its start
  Mix_Chunk* chunk = clip(source.clip.name);
  if (!chunk) return;
  // Set before the clip starts, since the channel may still have the volume of an earlier source.
  Mix_Volume(channel, mixerVolume(source.volume * gainOf(source)));
  looping_[channel] = source.loop;
  music_[channel] = source.isMusic();
  Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0);
}

void MixerAudio::stop(SoundSource& source) {
  if (!open_) return;
  if (auto it = channels_.find(source.id); it != channels_.end()) Mix_HaltChannel(it->second);
}

// The mixer counts a paused channel as playing, so an effect held by pauseEffects still answers
// true.
bool MixerAudio::isPlaying(const SoundSource& source) const {
  if (!open_) return false;
  auto it = channels_.find(source.id);
  return it != channels_.end() && Mix_Playing(it->second) != 0;
}

void MixerAudio::setSourceVolume(SoundSource& source) {
  if (!open_) return;
  if (auto it = channels_.find(source.id); it != channels_.end())
    Mix_Volume(it->second, mixerVolume(source.volume * gainOf(source)));
}

void MixerAudio::refreshVolumes(const std::vector<SoundSource*>& sources) {
  if (!open_) return;
  // Sources that have not played in this scene have no channel and are passed over; play sets
  // their volume when they start.
  for (const SoundSource* source : sources)
    if (auto it = channels_.find(source->id); it != channels_.end())
      Mix_Volume(it->second, mixerVolume(source->volume * gainOf(*source)));
}

void MixerAudio::setMix(float music, float effects) {
  musicGain_ = music;
  effectsGain_ = effects;  // the window passes the volumes on every frame (refreshVolumes)
}

float MixerAudio::gainOf(const SoundSource& source) const {
  return source.isMusic() ? musicGain_ : effectsGain_;
}

// Goes by channel and not by source, so a one-shot still ringing from the previous scene is paused
// and resumed too.
void MixerAudio::pauseEffects(bool paused) {
  if (!open_) return;
  for (int channel = 0; channel < allocated_; ++channel) {
    if (music_[channel]) continue;
    if (paused)
      Mix_Pause(channel);
    else
      Mix_Resume(channel);
  }
}

void MixerAudio::setListenerVolume(float volume) {
  if (!open_) return;
  // The master volume scales the channels on top of their own volumes, so the per-source values
  // stay as they are.
  Mix_MasterVolume(mixerVolume(volume));
  Mix_VolumeMusic(mixerVolume(volume));
}

// Loops end with the scene; a short one-shot (the click of the button that loaded the next
// scene) rings out on its channel, which no new source takes until it has finished.
void MixerAudio::stopAll() {
  if (!open_) return;
  for (int channel = 0; channel < allocated_; ++channel)
    if (looping_[channel]) Mix_HaltChannel(channel);
  // The looping flags have been read by now and may be cleared. With held_ cleared too, only the
  // Mix_Playing test in channelFor keeps new sources off a channel that is still ringing.
  channels_.clear();
  std::fill(held_.begin(), held_.end(), false);
  std::fill(looping_.begin(), looping_.end(), false);
  std::fill(music_.begin(), music_.end(), false);
}

}  // namespace sw
