/*
 * Turns a JSON sound recipe into 16-bit samples. loadSoundRecipe reads the file, parseSoundRecipe
 * converts the text through the Fields reader, and validateOrThrow then checks the ranges;
 * synthesize validates again, so recipes built in code meet the same limits. Problems travel
 * inside as RecipeError with the path of the field and leave the public functions as plain
 * strings. Synthesis adds the repeats of each voice to one buffer of doubles and scales the sum
 * once at the end. Noise and jitter come from seeded generators, so rendering a recipe twice gives
 * the same clip.
 */
#include "audio/sound_recipe.h"

#include "core/read_file.h"

#include "core/json.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <sstream>
#include <string_view>

namespace sw {
namespace {

using nlohmann::json;

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kMinDuration = 0.01;
constexpr double kMinLength = 0.001;
// Kept above 0 because an exponential sweep divides by its start value; the lower cutoff limit
// serves the same need.
constexpr double kMinFreq = 1.0;
constexpr double kMaxFreq = 20000.0;
constexpr double kMinCutoff = 10.0;
constexpr double kMaxLfoRate = 100.0;
constexpr double kMaxVibratoDepth = 24.0;  // two octaves either way is already absurd
constexpr double kMaxJitter = 0.5;
// A short ramp at both ends of a note, so that starting or stopping mid-wave does not click. At
// 44100 Hz it is 88 samples.
constexpr double kEdgeFadeSeconds = 0.002;
// The longest overlap; synthesize shortens it to a quarter of the clip for short loops.
constexpr double kLoopCrossfadeSeconds = 0.5;

// ---------------------------------------------------------------------------------------------
// Messages

std::string formatNumber(double value) {
  // Prints up to six significant digits without trailing zeros, so a message says 0.5 where
  // std::to_string would give 0.500000.
  std::ostringstream out;
  out.precision(6);
  out << value;
  return out.str();
}

std::string join(const std::string& path, std::string_view field) { return sw::json::fieldPath(path, field); }
std::string indexed(const std::string& path, std::size_t index) { return sw::json::elementPath(path, index); }

// Not derived from std::exception, so a handler has to name this type to catch it.
struct RecipeError {
  std::string message;
};

// An empty path stands for the root object and is shown as "recipe".
[[noreturn]] void fail(const std::string& path, const std::string& what) {
  throw RecipeError{(path.empty() ? std::string("recipe") : path) + ": " + what};
}

// ---------------------------------------------------------------------------------------------
// Validation (shared by the parser and by recipes built in code)

// Written so that NaN fails too.
void checkRange(double value, double lo, double hi, const std::string& path) {
  if (!(value >= lo && value <= hi)) {
    fail(path, formatNumber(value) + " is out of range " + formatNumber(lo) + ".." + formatNumber(hi));
  }
}

// Checking the two ends is enough: both the linear and the exponential course stay between them.
void checkSweep(const Sweep& sweep, double lo, double hi, const std::string& path) {
  checkRange(sweep.start, lo, hi, path);
  checkRange(sweep.end, lo, hi, path);
}

bool isTone(Wave wave) { return wave != Wave::Noise && wave != Wave::Brown; }

const char* waveName(Wave wave) {
  switch (wave) {
    case Wave::Sine:
      return "sine";
    case Wave::Square:
      return "square";
    case Wave::Saw:
      return "saw";
    case Wave::Triangle:
      return "triangle";
    case Wave::Noise:
      return "noise";
    case Wave::Brown:
      return "brown";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}

// Seconds of sound one voice adds to the render, summed over its repeats.
double voiceTime(const SoundRecipe& recipe, const Voice& voice) {
  // Such a voice sounds through the whole loop, and validateVoice allows it no repeats.
  if (recipe.loop && !voice.length) return recipe.duration;
  const double length = voice.length.value_or(recipe.duration - voice.start);
  double total = 0;
  for (int k = 0; k < voice.repeat.count; ++k) {
    const double at = voice.start + k * voice.repeat.interval;
    if (recipe.loop) {
      // In a loop, a repeat that runs past the end continues at the beginning, so it costs its
      // full length.
      total += length;
    } else if (at < recipe.duration) {
      // Counts only the part before the clip ends. With a duration of 1, a length of 0.4 and three
      // repeats 0.5 apart, the starts are 0, 0.5 and 1.0, giving 0.4 + 0.4 + 0 = 0.8 s.
      total += std::min(length, recipe.duration - at);
    }
  }
  return total;
}

void validateVoice(const SoundRecipe& recipe, const Voice& voice, const std::string& path) {
  // Negated as a whole so that NaN is refused as well. A start exactly at the end is refused
  // because nothing would sound.
  if (!(voice.start >= 0 && voice.start < recipe.duration)) {
    fail(join(path, "start"), formatNumber(voice.start) + " is not within the clip (0 up to " +
                                  formatNumber(recipe.duration) + " s)");
  }
  // The length may reach past the clip end from a late start; synthesize cuts it there or, in a
  // loop, wraps it round.
  if (voice.length) checkRange(*voice.length, kMinLength, recipe.duration, join(path, "length"));
  checkRange(voice.gain, 0, 1, join(path, "gain"));

  if (isTone(voice.wave)) {
    if (!voice.freq)
      fail(join(path, "freq"), std::string("required for a ") + waveName(voice.wave) + " voice");
    checkSweep(*voice.freq, kMinFreq, kMaxFreq, join(path, "freq"));
  } else {
    if (voice.freq) fail(join(path, "freq"), "a noise voice has no frequency");
    if (voice.vibrato != Lfo{}) fail(join(path, "vibrato"), "a noise voice has no pitch to bend");
  }

  checkRange(voice.vibrato.rate, 0, kMaxLfoRate, join(path, "vibrato.rate"));
  checkRange(voice.vibrato.depth, 0, kMaxVibratoDepth, join(path, "vibrato.depth"));
  checkRange(voice.tremolo.rate, 0, kMaxLfoRate, join(path, "tremolo.rate"));
  checkRange(voice.tremolo.depth, 0, 1, join(path, "tremolo.depth"));

  const Envelope& env = voice.envelope;
  checkRange(env.attack, 0, kMaxRecipeDuration, join(path, "envelope.attack"));
  checkRange(env.decay, 0, kMaxRecipeDuration, join(path, "envelope.decay"));
  checkRange(env.sustain, 0, 1, join(path, "envelope.sustain"));
  checkRange(env.release, 0, kMaxRecipeDuration, join(path, "envelope.release"));

  if (voice.lowpass) checkSweep(*voice.lowpass, kMinCutoff, kMaxFreq, join(path, "lowpass"));
  if (voice.highpass) checkSweep(*voice.highpass, kMinCutoff, kMaxFreq, join(path, "highpass"));

  const Repeat& rep = voice.repeat;
  if (rep.count < 1 || rep.count > kMaxRecipeRepeats) {
    fail(join(path, "repeat.count"),
         std::to_string(rep.count) + " is out of range 1.." + std::to_string(kMaxRecipeRepeats));
  }
  checkRange(rep.interval, 0, kMaxRecipeDuration, join(path, "repeat.interval"));
  // Without spacing, the repeats would all start at the same moment.
  if (rep.count > 1 && rep.interval < kMinLength) {
    fail(join(path, "repeat.interval"), "needed when count is above 1");
  }
  checkRange(rep.jitter, 0, kMaxJitter, join(path, "repeat.jitter"));

  // renderInstance plays a voice like this from sample 0 and fades it into itself, ignoring the
  // envelope. Start, repeat and envelope would have no effect, so setting them is an error.
  if (recipe.loop && !voice.length) {
    const std::string why = "a voice without length sounds all the time in a loop clip";
    if (voice.start != 0) fail(join(path, "start"), why);
    if (rep.count != 1) fail(join(path, "repeat"), why);
    if (env != Envelope{}) fail(join(path, "envelope"), why);
  }
}

void validateOrThrow(const SoundRecipe& recipe) {
  // Comes first because the voice checks measure start and length against the duration.
  checkRange(recipe.duration, kMinDuration, kMaxRecipeDuration, "duration");
  checkRange(recipe.gain, 0, 1, "gain");
  if (recipe.voices.empty() || recipe.voices.size() > kMaxRecipeVoices) {
    fail("voices", "expected 1 to " + std::to_string(kMaxRecipeVoices) + " voices, got " +
                       std::to_string(recipe.voices.size()));
  }
  // The total limits the rendering work, which the number of voices alone does not: one voice may
  // have many long repeats. voiceTime runs after validateVoice and can rely on a checked repeat
  // count.
  double total = 0;
  for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
    validateVoice(recipe, recipe.voices[i], indexed("voices", i));
    total += voiceTime(recipe, recipe.voices[i]);
  }
  if (total > kMaxRecipeVoiceTime) {
    fail("voices", formatNumber(total) + " s of sound across voices and repeats (limit " +
                       formatNumber(kMaxRecipeVoiceTime) + " s)");
  }
}

// ---------------------------------------------------------------------------------------------
// JSON reading

class Fields {
 public:
  // KNOWN must list the keys a caller may read, since any other key is refused; a misspelt field
  // is therefore reported and not silently ignored. The JSON value is held by reference and must
  // outlive this object.
  Fields(const json& value, std::string path, std::initializer_list<std::string_view> known)
      : value_(value), path_(std::move(path)) {
    if (!value_.is_object()) fail(path_, "expected an object");
    for (const auto& [key, ignored] : value_.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end()) {
        std::string list;
        for (std::string_view name : known) list += (list.empty() ? "" : ", ") + std::string(name);
        fail(join(path_, key), "unknown field (known: " + list + ")");
      }
    }
  }

  bool has(std::string_view key) const { return value_.contains(key); }
  std::string path(std::string_view key) const { return join(path_, key); }
  const std::string& path() const { return path_; }
  const json& at(std::string_view key) const { return value_.at(key); }

  void require(std::string_view key) const {
    if (!has(key)) fail(path(key), "required");
  }

  std::optional<double> number(std::string_view key) const {
    if (!has(key)) return std::nullopt;
    const json& v = at(key);
    if (!v.is_number()) fail(path(key), "expected a number");
    return v.get<double>();
  }

  // A missing key leaves OUT as it was, so the default in the recipe's struct stands.
  void number(std::string_view key, double& out) const {
    if (auto v = number(key)) out = *v;
  }

  // Reads an integer without ever converting a fraction or an out-of-range value.
  std::optional<std::int64_t> integer(std::string_view key, std::int64_t lo, std::int64_t hi) const {
    if (!has(key)) return std::nullopt;
    const json& v = at(key);
    const std::string range = std::to_string(lo) + ".." + std::to_string(hi);
    // A number written as 3.0 is stored as a fraction and refused here, even though its value is
    // whole.
    if (!v.is_number_integer()) fail(path(key), "expected an integer " + range);
    bool inRange;
    std::int64_t result = 0;
    // Non-negative integers are stored unsigned and can exceed the signed range:
    // 18446744073709551615 read as signed would become -1. The comparison is therefore made
    // unsigned before converting, which requires HI to be at least 0.
    if (v.is_number_unsigned()) {
      const auto u = v.get<std::uint64_t>();
      inRange = u <= static_cast<std::uint64_t>(hi) && static_cast<std::int64_t>(u) >= lo;
      result = inRange ? static_cast<std::int64_t>(u) : 0;
    } else {
      result = v.get<std::int64_t>();
      inRange = result >= lo && result <= hi;
    }
    if (!inRange) fail(path(key), v.dump() + " is out of range " + range);
    return result;
  }

  std::optional<Sweep> sweep(std::string_view key) const {
    if (!has(key)) return std::nullopt;
    const json& v = at(key);
    // A single number is a sweep that stays where it starts.
    if (v.is_number()) return Sweep{v.get<double>(), v.get<double>()};
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
      return Sweep{v[0].get<double>(), v[1].get<double>()};
    }
    fail(path(key), "expected a number or [start, end]");
  }

  template <typename Enum>
  std::optional<Enum> choice(std::string_view key,
                             std::initializer_list<std::pair<std::string_view, Enum>> names) const {
    if (!has(key)) return std::nullopt;
    const json& v = at(key);
    // A value that is not a string falls through to the same message as an unknown name.
    if (v.is_string()) {
      for (const auto& [name, e] : names) {
        if (v.get<std::string>() == name) return e;
      }
    }
    std::string list;
    for (const auto& [name, e] : names) list += (list.empty() ? "" : ", ") + std::string(name);
    fail(path(key), "expected one of " + list);
  }

 private:
  const json& value_;
  std::string path_;
};

Lfo readLfo(const json& value, const std::string& path) {
  Fields f(value, path, {"rate", "depth"});
  // Both are required because renderInstance applies an LFO only when rate and depth are both
  // above 0.
  f.require("rate");
  f.require("depth");
  Lfo lfo;
  f.number("rate", lfo.rate);
  f.number("depth", lfo.depth);
  return lfo;
}

Envelope readEnvelope(const json& value, const std::string& path) {
  Fields f(value, path, {"attack", "decay", "sustain", "release", "curve"});
  Envelope env;
  f.number("attack", env.attack);
  f.number("decay", env.decay);
  f.number("sustain", env.sustain);
  f.number("release", env.release);
  env.curve = f.choice<Curve>("curve", {{"linear", Curve::Linear}, {"exp", Curve::Exponential}})
                  .value_or(Curve::Linear);
  return env;
}

Repeat readRepeat(const json& value, const std::string& path) {
  Fields f(value, path, {"count", "interval", "jitter"});
  f.require("count");
  Repeat rep;
  // The dereference is sound because the key was required above, and integer throws on a bad
  // value.
  rep.count = static_cast<int>(*f.integer("count", 1, kMaxRecipeRepeats));
  f.number("interval", rep.interval);
  f.number("jitter", rep.jitter);
  return rep;
}

Voice readVoice(const json& value, const std::string& path) {
  Fields f(value, path,
           {"wave", "start", "length", "gain", "freq", "glide", "vibrato", "tremolo", "envelope", "lowpass",
            "highpass", "repeat", "seed"});
  Voice voice;
  f.require("wave");
  // As wave is required, choice either returns a value or throws.
  voice.wave = *f.choice<Wave>("wave", {{"sine", Wave::Sine},
                                        {"square", Wave::Square},
                                        {"saw", Wave::Saw},
                                        {"triangle", Wave::Triangle},
                                        {"noise", Wave::Noise},
                                        {"brown", Wave::Brown}});
  f.number("start", voice.start);
  voice.length = f.number("length");
  f.number("gain", voice.gain);
  voice.freq = f.sweep("freq");
  voice.glide = f.choice<Glide>("glide", {{"linear", Glide::Linear}, {"exp", Glide::Exponential}})
                    .value_or(Glide::Linear);
  // Has to be checked while the JSON is at hand: in the finished Voice, a written "linear" looks
  // the same as no glide at all.
  if (!isTone(voice.wave) && f.has("glide")) fail(f.path("glide"), "a noise voice has no frequency");
  if (f.has("vibrato")) voice.vibrato = readLfo(f.at("vibrato"), f.path("vibrato"));
  if (f.has("tremolo")) voice.tremolo = readLfo(f.at("tremolo"), f.path("tremolo"));
  if (f.has("envelope")) voice.envelope = readEnvelope(f.at("envelope"), f.path("envelope"));
  voice.lowpass = f.sweep("lowpass");
  voice.highpass = f.sweep("highpass");
  if (f.has("repeat")) voice.repeat = readRepeat(f.at("repeat"), f.path("repeat"));
  // Read as a 64-bit integer, so the full range 0 to 4294967295 can be checked before narrowing.
  if (auto seed = f.integer("seed", 0, std::numeric_limits<std::uint32_t>::max())) {
    voice.seed = static_cast<std::uint32_t>(*seed);
  }
  return voice;
}

SoundRecipe readRecipe(const json& root) {
  Fields f(root, "", {"duration", "gain", "loop", "seed", "voices"});
  SoundRecipe recipe;
  f.require("duration");
  f.number("duration", recipe.duration);
  f.number("gain", recipe.gain);
  if (f.has("loop")) {
    if (!f.at("loop").is_boolean()) fail("loop", "expected true or false");
    recipe.loop = f.at("loop").get<bool>();
  }
  if (auto seed = f.integer("seed", 0, std::numeric_limits<std::uint32_t>::max())) {
    recipe.seed = static_cast<std::uint32_t>(*seed);
  }
  f.require("voices");
  const json& voices = f.at("voices");
  if (!voices.is_array()) fail("voices", "expected a list of voices");
  // The count is checked before any voice is read, so an overlong list is refused early.
  // validateOrThrow repeats the test for recipes built in code.
  if (voices.empty() || voices.size() > kMaxRecipeVoices) {
    fail("voices", "expected 1 to " + std::to_string(kMaxRecipeVoices) + " voices, got " +
                       std::to_string(voices.size()));
  }
  for (std::size_t i = 0; i < voices.size(); ++i) {
    recipe.voices.push_back(readVoice(voices[i], indexed("voices", i)));
  }
  return recipe;
}

// The parser's refusals, worded as the recipe's other problems: "PATH: what".
std::string parseProblem(const sw::json::ParseError& e) {
  // An empty path means the problem lies at the root.
  const std::string path = e.path.empty() ? std::string("recipe") : e.path;
  switch (e.kind) {
    case sw::json::ParseError::Kind::TooDeep:
      return path + ": nested deeper than " + std::to_string(kMaxRecipeDepth) + " levels";
    case sw::json::ParseError::Kind::DuplicateKey:
      return path + ": duplicate field";
    case sw::json::ParseError::Kind::Malformed:
      // Malformed text leaves the switch and is reported with the parser's own detail.
      break;
  }
  return "JSON: " + e.detail;
}

std::string withoutExceptionTag(std::string what) {
  // nlohmann prefixes "[json.exception.parse_error.101] "; the log reader needs no tag.
  if (!what.empty() && what.front() == '[') {
    if (auto close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
  }
  return what;
}

// ---------------------------------------------------------------------------------------------
// Synthesis

std::uint64_t splitmix(std::uint64_t& state) {
  // This is SplitMix64: the state advances by a fixed step and the result is a scrambled copy of
  // it. Unsigned overflow wraps by definition, so every seed works, 0 included.
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

class Random {
 public:
  // The stream depends only on the seed, the voice's index and the repeat number, with a
  // scrambling round between them. Adding a repeat therefore leaves the noise of the others alone,
  // while moving a voice in the list changes its own.
  Random(std::uint32_t seed, std::size_t voice, int repeat) {
    state_ = seed;
    state_ = splitmix(state_) ^ (static_cast<std::uint64_t>(voice) << 32);
    state_ = splitmix(state_) ^ static_cast<std::uint64_t>(repeat);
    splitmix(state_);
  }
  // Keeps the top 53 bits, as many as a double holds exactly, so the result cannot round up to 1.
  double unit() { return static_cast<double>(splitmix(state_) >> 11) * 0x1.0p-53; }  // [0, 1)
  double signedUnit() { return 2.0 * unit() - 1.0; }                                 // [-1, 1)

 private:
  std::uint64_t state_;
};

// U runs from 0 to 1. Half-way from 100 to 400 the exponential course gives 200, an equal ratio on
// both sides, and the linear one 250. The exponential form needs a start other than 0, which the
// range checks ensure.
double interpolate(const Sweep& s, double u, bool exponential) {
  if (s.start == s.end) return s.start;
  if (exponential) return s.start * std::pow(s.end / s.start, u);
  return s.start + (s.end - s.start) * u;
}

// Falls from 1 to 0 as u goes 0..1, quickly at first, like a struck object dying away.
double expFall(double u) {
  // The curve alone would stop at about 0.0067. Subtracting that remainder and rescaling makes it
  // end at exactly 0; half-way it has already fallen to about 0.08.
  static const double floor = std::exp(-5.0);
  return (std::exp(-5.0 * u) - floor) / (1.0 - floor);
}

// Attack, decay and sustain set the level from the start of the note, and the release scales it
// down towards the end. For example, with a linear curve, attack and decay 0.1, sustain 0.5,
// release 0.2 and length 1, the level is 0.75 at t = 0.15 and 0.25 at t = 0.9.
double envelopeAt(const Envelope& env, double t, double length) {
  const bool exp = env.curve == Curve::Exponential;
  double level;
  // Testing for a stage longer than 0 also avoids dividing by zero; such a stage is simply
  // skipped.
  if (env.attack > 0 && t < env.attack) {
    const double u = t / env.attack;
    level = exp ? 1.0 - expFall(u) : u;
  } else if (env.decay > 0 && t < env.attack + env.decay) {
    const double u = (t - env.attack) / env.decay;
    level = env.sustain + (1.0 - env.sustain) * (exp ? expFall(u) : 1.0 - u);
  } else {
    level = env.sustain;
  }
  // The release is measured back from the end and multiplies whatever level was reached, so a note
  // too short for its attack and decay still fades out.
  const double remaining = std::max(0.0, length - t);
  if (env.release > 0 && remaining < env.release) {
    const double u = 1.0 - remaining / env.release;
    level *= exp ? expFall(u) : 1.0 - u;
  }
  return level;
}

// Smooths the step of saw and square waves so high notes do not alias harshly.
double polyBlep(double phase, double dt) {
  // Corrects only the samples within one step of the wrap. Just after it the value rises from -1
  // to 0, just before it from 0 to 1. DT must be above 0, which renderInstance ensures by
  // clamping.
  if (phase < dt) {
    const double x = phase / dt;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - dt) {
    const double x = (phase - 1.0) / dt;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

double oscillator(Wave wave, double phase, double dt) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Saw:
      // The saw drops at the wrap, so the correction is subtracted: at phase 0 the raw -1 becomes
      // 0, the middle of the jump.
      return 2.0 * phase - 1.0 - polyBlep(phase, dt);
    case Wave::Square: {
      // The square also falls in mid-cycle. This phase is shifted by half a cycle and wraps there,
      // so the same correction serves the second edge with the opposite sign.
      const double half = phase + 0.5 - std::floor(phase + 0.5);
      return (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, dt) - polyBlep(half, dt);
    }
    case Wave::Triangle: {
      // At phase 0 the shifted value 0.75 gives 0, and at phase 0.25 it wraps to 0 and gives the
      // peak of 1. The triangle has corners but no jumps, so it needs no correction.
      const double shifted = phase + 0.75 - std::floor(phase + 0.75);  // starts at 0, rising
      return 2.0 * std::abs(2.0 * shifted - 1.0) - 1.0;
    }
    case Wave::Noise:
    case Wave::Brown:
      break;
  }
  return 0.0;
}

// A simple low-pass that remembers its last output, so each filter of each note needs an object of
// its own.
class OnePole {
 public:
  double lowpass(double x, double cutoff, double sampleRate) {
    // The share of the distance to the input covered in one sample, between 0 and 1 for a positive
    // cutoff. At 1000 Hz and a rate of 44100 it is about 0.133.
    const double a = 1.0 - std::exp(-kTwoPi * cutoff / sampleRate);
    state_ += a * (x - state_);
    return state_;
  }

 private:
  double state_ = 0;
};

// One sounding of a voice, worked out by synthesize: times turned into samples and jitter already
// drawn.
struct Instance {
  long startSample;
  long samples;        // samples rendered from the start
  double seconds;      // nominal length: glides, sweeps and the envelope span this
  bool whole;          // loop voice without length: cross-faded into itself
  double gainFactor;   // from jitter
  double pitchFactor;  // from jitter
};

// Adds to MIX without clearing it, so notes pile up. A CROSSFADE of 0 marks a clip that does not
// loop, and the caller must then have trimmed the samples to fit the buffer.
void renderInstance(const Voice& voice, const Instance& inst, Random& random, double sampleRate,
                    long crossfade, std::vector<double>& mix) {
  const long total = static_cast<long>(mix.size());
  const bool loop = crossfade > 0;
  // At most half the note, so that the two ramps do not overlap, and at least 1, because the fade
  // divides by it.
  const long edge = std::max(1L, std::min(std::lround(kEdgeFadeSeconds * sampleRate), inst.samples / 2));
  // Brown noise is a running sum of random steps that leaks a little each sample, which keeps it
  // from drifting away.
  const double brownPole = std::exp(-kTwoPi * 30.0 / sampleRate);
  // Uniform noise from -1 to 1 has a variance of 1/3, and the leaky sum divides it by 1 - pole
  // squared. This gain cancels both and leaves a variance of 0.25, hence the level of 0.5.
  const double brownGain = 0.5 * std::sqrt(3.0 * (1.0 - brownPole * brownPole));  // RMS ~0.5
  const bool tone = isTone(voice.wave);
  const bool expGlide = voice.glide == Glide::Exponential;
  const double gain = voice.gain * inst.gainFactor;

  double phase = 0;
  double brown = 0;
  OnePole low, high;

  for (long n = 0; n < inst.samples; ++n) {
    const double t = n / sampleRate;
    // A looping voice is rendered past its nominal length, and there its sweeps hold their end
    // value.
    const double u = std::min(1.0, t / inst.seconds);

    double x;
    if (tone) {
      double f = interpolate(*voice.freq, u, expGlide) * inst.pitchFactor;
      if (voice.vibrato.rate > 0 && voice.vibrato.depth > 0) {
        // Depth is in semitones: 12 swings the pitch between half and double the frequency.
        f *= std::exp2(voice.vibrato.depth / 12.0 * std::sin(kTwoPi * voice.vibrato.rate * t));
      }
      // The upper limit is half a cycle per sample, the highest pitch the rate can carry; the
      // lower one keeps polyBlep from dividing by 0.
      const double dt = std::clamp(f / sampleRate, 1e-9, 0.5);
      x = oscillator(voice.wave, phase, dt);
      // The phase is summed step by step because the frequency changes along the way; computing it
      // from the time and the current frequency would make it jump.
      phase += dt;
      phase -= std::floor(phase);
    } else if (voice.wave == Wave::Noise) {
      x = random.signedUnit();
    } else {
      brown = brownPole * brown + brownGain * random.signedUnit();
      // The level of 0.5 is an average, so single peaks can pass 1 and are cut.
      x = std::clamp(brown, -1.0, 1.0);
    }
    if (voice.lowpass) x = low.lowpass(x, interpolate(*voice.lowpass, u, true), sampleRate);
    // What the low-pass lets through is taken away, leaving the highs. The cutoffs sweep
    // exponentially whatever the voice's glide says.
    if (voice.highpass) x -= high.lowpass(x, interpolate(*voice.highpass, u, true), sampleRate);

    double amp;
    if (inst.whole) {
      // Equal-power ramps: the tail past the end lands on the head, so the seam is the signal
      // itself and the level does not dip while the two uncorrelated stretches overlap.
      if (n < crossfade) {
        amp = std::sin(0.5 * std::numbers::pi * n / crossfade);
      } else if (n >= total) {
        // Sample TOTAL lands on index 0 at full strength, where the head is still silent. Half-way
        // through the overlap both ramps stand at about 0.707, and their squares add up to 1.
        amp = std::cos(0.5 * std::numbers::pi * (n - total) / crossfade);
      } else {
        amp = 1.0;
      }
    } else {
      // Applied on top of the envelope, so even a note without attack or release begins and ends
      // at exactly 0.
      const double fade =
          std::min({1.0, static_cast<double>(n) / edge, static_cast<double>(inst.samples - 1 - n) / edge});
      amp = envelopeAt(voice.envelope, t, inst.seconds) * fade;
    }
    if (voice.tremolo.rate > 0 && voice.tremolo.depth > 0) {
      // Tremolo only lowers the level. It starts at full strength and dips to 1 - depth in
      // mid-cycle, so a depth of 0.5 swings between 1 and 0.5.
      amp *= 1.0 - voice.tremolo.depth * (0.5 - 0.5 * std::cos(kTwoPi * voice.tremolo.rate * t));
    }

    long index = inst.startSample + n;
    // Whatever runs past the end of a loop is added at its beginning; this is how the cross-faded
    // tail meets the head.
    if (loop) index %= total;
    mix[static_cast<std::size_t>(index)] += gain * amp * x;
  }
}

}  // namespace

// Nothing returned means that the recipe is valid; otherwise the text names the first problem
// found.
std::optional<std::string> validateSoundRecipe(const SoundRecipe& recipe) {
  try {
    validateOrThrow(recipe);
  } catch (const RecipeError& e) {
    return e.message;
  }
  return std::nullopt;
}

std::variant<SoundRecipe, std::string> parseSoundRecipe(const std::string& jsonText) {
  // Checked before parsing, so an oversized text costs no parsing work.
  if (jsonText.size() > kMaxRecipeBytes) {
    return "recipe: " + std::to_string(jsonText.size()) + " bytes is over the limit of " +
           std::to_string(kMaxRecipeBytes);
  }
  auto parsed = sw::json::parse(jsonText, {kMaxRecipeDepth, false});
  if (!parsed) return parseProblem(parsed.problem());
  try {
    SoundRecipe recipe = readRecipe(parsed.value());
    validateOrThrow(recipe);
    return recipe;
  } catch (const RecipeError& e) {
    return e.message;
  } catch (const nlohmann::json::exception& e) {
    return "JSON: " + withoutExceptionTag(e.what());
  }
}

std::variant<SoundRecipe, std::string> loadSoundRecipe(const std::filesystem::path& file) {
  const std::string name = file.string();
  auto read = readBoundedFile(file, kMaxRecipeBytes);
  if (!read) {
    // The file is looked at again only to choose the message, using the calls that report through
    // an error code and do not throw.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) > kMaxRecipeBytes)
      return name + ": recipe: over the limit of " + std::to_string(kMaxRecipeBytes) + " bytes";
    return name + ": not a readable file (" + read.problem().what + ")";
  }
  auto result = parseSoundRecipe(read.value());
  if (auto* error = std::get_if<std::string>(&result)) return name + ": " + *error;
  return result;
}

SynthesizedClip synthesize(const SoundRecipe& recipe, int sampleRate) {
  SynthesizedClip clip;
  clip.sampleRate = sampleRate;
  clip.loopHint = recipe.loop;
  // A rate out of range or an invalid recipe gives a clip without samples and no reason;
  // validateSoundRecipe supplies the text for the latter.
  if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) return clip;
  if (validateSoundRecipe(recipe)) return clip;

  const double rate = sampleRate;
  const long total = std::max(1L, std::lround(recipe.duration * rate));
  // For a one-second loop at 44100 Hz, half a second would be 22050 samples, but a quarter of the
  // clip is 11025, so that is used.
  const long crossfade =
      recipe.loop ? std::max(1L, std::min(std::lround(kLoopCrossfadeSeconds * rate), total / 4)) : 0;
  std::vector<double> mix(static_cast<std::size_t>(total), 0.0);

  for (std::size_t vi = 0; vi < recipe.voices.size(); ++vi) {
    const Voice& voice = recipe.voices[vi];
    const std::uint32_t seed = voice.seed.value_or(recipe.seed);
    for (int k = 0; k < voice.repeat.count; ++k) {
      Random random(seed, vi, k);
      Instance inst{};
      const double jitter = voice.repeat.jitter;
      // Both factors are drawn even when jitter is 0. Switching jitter on therefore does not
      // change the noise drawn afterwards, and the order of the draws has to stay.
      inst.gainFactor = 1.0 + jitter * random.signedUnit();
      inst.pitchFactor = 1.0 + jitter * random.signedUnit();

      double at = voice.start + k * voice.repeat.interval;
      if (recipe.loop) {
        // Folds a late repeat back into the loop: with a duration of 2, a repeat at 2.5 starts at
        // 0.5.
        at = std::fmod(at, recipe.duration);
      } else if (at >= recipe.duration) {
        // Repeats are in order of time, so once one starts past the end the later ones do too.
        break;
      }
      inst.startSample = std::lround(at * rate);
      // Rounding can turn a start just before the end into TOTAL itself, which belongs at index 0.
      if (recipe.loop) inst.startSample %= total;
      inst.whole = recipe.loop && !voice.length;
      if (inst.whole) {
        inst.seconds = recipe.duration;
        // The extra samples are the tail that overlaps the head.
        inst.samples = total + crossfade;
      } else {
        inst.seconds = voice.length.value_or(recipe.duration - voice.start);
        inst.samples = std::max(1L, std::lround(inst.seconds * rate));
        // Cut at the clip end; the edge fade then falls at the cut, not past it.
        if (!recipe.loop) inst.samples = std::min(inst.samples, total - inst.startSample);
      }
      // A start that rounds to the very end of a clip without a loop leaves nothing to render.
      if (inst.samples <= 0) continue;
      renderInstance(voice, inst, random, rate, crossfade, mix);
    }
  }

  double peak = 0;
  for (double s : mix) peak = std::max(peak, std::abs(s));
  double scale = recipe.gain;
  // Loudness is only ever lowered. With a peak of 2 and a gain of 0.8 the result would reach 1.6,
  // so the scale becomes 0.5. A silent mix has a peak of 0 and does not reach the division.
  if (peak * scale > 1.0) scale = 1.0 / peak;

  clip.samples.resize(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const long s = std::lround(mix[i] * scale * 32767.0);
    // Uses the same limit on both sides, so -32768 does not occur.
    clip.samples[i] = static_cast<std::int16_t>(std::clamp(s, -32767L, 32767L));
  }
  return clip;
}

}  // namespace sw
