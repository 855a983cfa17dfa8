// Sound recipes: every clip in Stairwell is synthesized from a small JSON file,
// assets/sounds/NAME.json, where NAME is the clip name. No recorded audio ships with the game.
//
// A recipe (all times in seconds, frequencies in Hz, gains linear 0..1):
//
//   {
//     "duration": 1.5,          required, 0.01..30: length of the clip
//     "gain": 0.25,             master gain, default 0.25 (quiet unless a recipe asks)
//     "loop": false,            hint for the player; also makes the clip seamless (see below)
//     "seed": 1,                integer 0..4294967295 for the noise, default 1
//     "voices": [               1..16 layers, mixed together
//       {
//         "wave": "sine",       sine | square | saw | triangle | noise | brown
//         "start": 0,           0 .. < duration, default 0
//         "length": 0.4,        0.001..duration; omitted: until the end of the clip
//         "gain": 1,            default 1
//         "freq": 440,          1..20000, or [start, end] to glide; required for tones,
//                               refused for noise and brown
//         "glide": "linear",    linear | exp (equal musical steps)
//         "vibrato": { "rate": 5, "depth": 0.3 },   rate 0..100 Hz, depth 0..24 semitones
//         "tremolo": { "rate": 3, "depth": 0.5 },   rate 0..100 Hz, depth 0..1
//         "envelope": { "attack": 0.01, "decay": 0.1, "sustain": 0.6, "release": 0.2,
//                       "curve": "linear" },        times 0..30, sustain 0..1,
//                                                   curve linear | exp
//         "lowpass": 2000,      one-pole filters, 10..20000, or [start, end] to sweep
//         "highpass": 80,       (sweeps move exponentially over the voice's length)
//         "repeat": { "count": 4, "interval": 0.5, "jitter": 0.1 },
//                               count 1..64; interval 0.001..30 (needed when count > 1);
//                               jitter 0..0.5 varies each repeat's gain and pitch by up to
//                               that fraction, from the seed
//         "seed": 7             overrides the recipe seed for this voice
//       }
//     ]
//   }
//
// Envelope: the voice rises over attack, falls to sustain over decay, and fades out over
// the last `release` seconds of its length. Every voice also gets a 2 ms fade at both edges
// (including where the clip end cuts it), so nothing clicks.
//
// Loop clips are rendered on a circle: whatever sounds past the end continues at the start,
// repeats wrap around, and a voice without length sounds all the time (it takes no start,
// repeat or envelope) and is cross-faded into itself. The last sample flows into the first.
//
// The mix never clips: if the master gain would push the peak beyond full scale the whole
// clip is scaled down to fit. Unknown fields, duplicate keys, wrong types, fractions where an
// integer is expected and numbers out of range are errors naming the field, e.g.
// "voices[2].freq: expected a number or [start, end]".
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sw {

enum class Wave { Sine, Square, Saw, Triangle, Noise, Brown };
enum class Glide { Linear, Exponential };
enum class Curve { Linear, Exponential };

// A value that moves from start to end over a voice's length; constant when they are equal.
struct Sweep {
  double start = 0;
  double end = 0;
  friend bool operator==(const Sweep&, const Sweep&) = default;
};

struct Lfo {
  double rate = 0;   // Hz; 0 turns it off
  double depth = 0;  // semitones for vibrato, 0..1 for tremolo
  friend bool operator==(const Lfo&, const Lfo&) = default;
};

struct Envelope {
  double attack = 0;
  double decay = 0;
  double sustain = 1;
  double release = 0;
  Curve curve = Curve::Linear;
  friend bool operator==(const Envelope&, const Envelope&) = default;
};

struct Repeat {
  int count = 1;
  double interval = 0;
  double jitter = 0;
  friend bool operator==(const Repeat&, const Repeat&) = default;
};

struct Voice {
  Wave wave = Wave::Sine;
  double start = 0;
  std::optional<double> length;  // none: until the end (all the time in a loop clip)
  double gain = 1;
  std::optional<Sweep> freq;  // tones only
  Glide glide = Glide::Linear;
  Lfo vibrato;
  Lfo tremolo;
  Envelope envelope;
  std::optional<Sweep> lowpass;
  std::optional<Sweep> highpass;
  Repeat repeat;
  std::optional<std::uint32_t> seed;
  friend bool operator==(const Voice&, const Voice&) = default;
};

struct SoundRecipe {
  double duration = 1;
  double gain = 0.25;
  bool loop = false;
  std::uint32_t seed = 1;
  std::vector<Voice> voices;
  friend bool operator==(const SoundRecipe&, const SoundRecipe&) = default;
};

struct SynthesizedClip {
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;  // mono
  bool loopHint = false;
};

// Limits shared by the parser, the validator and the tests.
inline constexpr double kMaxRecipeDuration = 30.0;
inline constexpr std::size_t kMaxRecipeVoices = 16;
inline constexpr int kMaxRecipeRepeats = 64;
inline constexpr double kMaxRecipeVoiceTime = 120.0;  // seconds summed over voices and repeats
inline constexpr std::size_t kMaxRecipeBytes = 64 * 1024;
inline constexpr int kMaxRecipeDepth = 6;
inline constexpr int kMinSampleRate = 8000;
inline constexpr int kMaxSampleRate = 192000;

// Parses and validates; the error names the field that is wrong.
std::variant<SoundRecipe, std::string> parseSoundRecipe(const std::string& jsonText);

// Reads a recipe file (size-capped) and parses it; errors start with the file name.
std::variant<SoundRecipe, std::string> loadSoundRecipe(const std::filesystem::path& file);

// Checks ranges and combinations of a recipe built in code; nullopt when it can be played.
std::optional<std::string> validateSoundRecipe(const SoundRecipe& recipe);

// Renders the recipe. A recipe refused by validateSoundRecipe, or a sample rate outside
// kMinSampleRate..kMaxSampleRate, gives a clip without samples. Same input, same samples.
SynthesizedClip synthesize(const SoundRecipe& recipe, int sampleRate = 44100);

}  // namespace sw
