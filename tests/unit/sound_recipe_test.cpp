/*
 * Checks the path from recipe text to audio samples: parsing and validation with errors that name
 * the field, synthesis at a given sample rate, and the recipes in the game's sounds folder. Small
 * helpers build JSON around a voice, render it and measure the result by peak, RMS, frequency and
 * largest step, so that the tests judge what is heard and not the synthesizer's internals. Parsing
 * gives either a recipe or an error string, while synthesis answers a refused recipe or rate with
 * an empty clip. The asset tests render the folder afresh and hold the clips to rules on loudness,
 * silence at the end and loop seams.
 */
#include "audio/sound_recipe.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace sw {
namespace {

namespace fs = std::filesystem;

// JSON has no way to write these two values, and 1e400 is refused as an overflow, so they reach
// validation through recipes built in code.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The "(parsed)" answer matches none of the expected errors, so a recipe that is wrongly accepted
// fails its comparison with a readable text.
std::string errorOf(const std::string& text) {
  auto result = parseSoundRecipe(text);
  if (auto* error = std::get_if<std::string>(&result)) return *error;
  return "(parsed)";
}

SoundRecipe parsed(const std::string& text) {
  auto result = parseSoundRecipe(text);
  if (auto* error = std::get_if<std::string>(&result)) {
    // ADD_FAILURE is used because an ASSERT returns without a value and cannot stand in a function
    // that returns a recipe. The test goes on with a default recipe and is already marked failed.
    ADD_FAILURE() << *error << "\nin: " << text;
    return {};
  }
  return std::get<SoundRecipe>(result);
}

// A one-voice recipe around the given voice object.
std::string withVoice(const std::string& voice, const std::string& top = R"("duration": 1)") {
  // The comma is fixed, so the top fields must not be empty. Several voices can be passed as one
  // comma-separated string, and a non-object such as 3 can be passed to test its error.
  return "{" + top + R"(, "voices": [)" + voice + "]}";
}

SynthesizedClip render(const std::string& text, int rate = 44100) { return synthesize(parsed(text), rate); }

// 32767 is full scale, so that sample gives 1.0, and -32768 would come out just above 1.
double level(std::int16_t s) { return std::abs(s / 32767.0); }

// Rounds to the nearest sample: 0.002 s at 44100 Hz is 88.2 and gives 88. The result is not
// clamped to the clip; callers that index with it must do that.
long indexAt(const SynthesizedClip& clip, double t) { return std::lround(t * clip.sampleRate); }

// The range takes in the first sample and leaves out the last, and is cut to the clip. That lets
// callers pass 1e9 seconds for "to the end"; a range wholly outside the clip gives 0, the same as
// silence.
double peakBetween(const SynthesizedClip& clip, double from, double to) {
  const long a = std::max(0L, indexAt(clip, from));
  const long b = std::min(static_cast<long>(clip.samples.size()), indexAt(clip, to));
  double peak = 0;
  for (long i = a; i < b; ++i) peak = std::max(peak, level(clip.samples[i]));
  return peak;
}

double rmsBetween(const SynthesizedClip& clip, double from, double to) {
  const long a = std::max(0L, indexAt(clip, from));
  const long b = std::min(static_cast<long>(clip.samples.size()), indexAt(clip, to));
  double sum = 0;
  for (long i = a; i < b; ++i) sum += level(clip.samples[i]) * level(clip.samples[i]);
  // An empty range gives 0 instead of dividing by zero.
  return b > a ? std::sqrt(sum / (b - a)) : 0.0;
}

// Loudest 50 ms of a clip: what a player notices, unlike the average over a long tail.
double loudness(const SynthesizedClip& clip) {
  double loudest = 0;
  const double seconds = clip.samples.size() / static_cast<double>(clip.sampleRate);
  // Windows overlap by half, so a short event split by the edge of one window lies more fully in
  // the next. The last windows run past the end and are averaged over the samples that are left.
  for (double t = 0; t < seconds; t += 0.025) {
    loudest = std::max(loudest, rmsBetween(clip, t, t + 0.05));
  }
  return loudest;
}

// Frequency from rising zero crossings, interpolated between samples.
double frequencyNear(const SynthesizedClip& clip, double t, double halfWindow) {
  // Starts at 1 because each step also reads the sample before it.
  const long a = std::max(1L, indexAt(clip, t - halfWindow));
  const long b = std::min(static_cast<long>(clip.samples.size()), indexAt(clip, t + halfWindow));
  double first = -1, last = -1;
  int crossings = 0;
  for (long i = a; i < b; ++i) {
    const double s0 = clip.samples[i - 1], s1 = clip.samples[i];
    if (s0 < 0 && s1 >= 0) {
      // The crossing is placed on the straight line between the two samples: from -100 to 300 it
      // lies 100 / 400 = 0.25 of a sample after the first. Whole sample positions would be too
      // coarse for high pitches.
      const double at = (i - 1) + s0 / (s0 - s1);
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  // One crossing marks no full cycle, so there is no frequency to give; 0 then fails any
  // comparison with a real pitch.
  if (crossings < 2) return 0;
  // n crossings enclose n - 1 cycles: 12 crossings spread over 1617 samples at 44100 Hz are 11 /
  // (1617 / 44100) = 300 Hz.
  return (crossings - 1) / ((last - first) / clip.sampleRate);
}

// The largest jump between neighbouring samples, the measure of a click. The jump into sample
// "from" counts and "to" is left out; "to" is not clamped, so it must not exceed the clip's size.
long maxStep(const SynthesizedClip& clip, long from, long to) {
  long step = 0;
  for (long i = std::max(1L, from); i < to; ++i) {
    step = std::max(step, std::labs(long{clip.samples[i]} - clip.samples[i - 1]));
  }
  return step;
}

// ---------------------------------------------------------------------------------------------

TEST(SoundRecipeParse, ReadsEveryField) {
  const SoundRecipe recipe = parsed(R"({
    "duration": 2.5, "gain": 0.6, "loop": true, "seed": 4294967295,
    "voices": [
      { "wave": "saw", "start": 0.5, "length": 1.5, "gain": 0.4, "freq": [220, 110],
        "glide": "exp", "vibrato": { "rate": 5, "depth": 0.5 },
        "tremolo": { "rate": 3, "depth": 0.25 },
        "envelope": { "attack": 0.1, "decay": 0.2, "sustain": 0.3, "release": 0.4, "curve": "exp" },
        "lowpass": [3000, 300], "highpass": 40,
        "repeat": { "count": 3, "interval": 0.6, "jitter": 0.2 }, "seed": 7 },
      { "wave": "brown" }
    ]})");

  Voice saw;
  saw.wave = Wave::Saw;
  saw.start = 0.5;
  saw.length = 1.5;
  saw.gain = 0.4;
  saw.freq = Sweep{220, 110};
  saw.glide = Glide::Exponential;
  saw.vibrato = {5, 0.5};
  saw.tremolo = {3, 0.25};
  saw.envelope = {0.1, 0.2, 0.3, 0.4, Curve::Exponential};
  saw.lowpass = Sweep{3000, 300};
  // A single number in the JSON becomes a sweep that starts and ends at the same value, hence 40
  // twice.
  saw.highpass = Sweep{40, 40};
  saw.repeat = {3, 0.6, 0.2};
  saw.seed = 7;
  // The second voice gives nothing but its wave, so equality here also checks that no field of the
  // first voice carries over.
  Voice brown;
  brown.wave = Wave::Brown;

  SoundRecipe expected;
  expected.duration = 2.5;
  expected.gain = 0.6;
  expected.loop = true;
  // The largest seed, which needs all 32 unsigned bits; a signed 32-bit read would lose it.
  expected.seed = 4294967295u;
  expected.voices = {saw, brown};
  EXPECT_EQ(recipe, expected);
}

TEST(SoundRecipeParse, OmittedFieldsAreQuietAndPlain) {
  const SoundRecipe recipe = parsed(withVoice(R"({"wave": "sine", "freq": 440})"));
  EXPECT_EQ(recipe.gain, 0.25);  // quiet unless a recipe asks for more
  EXPECT_FALSE(recipe.loop);
  ASSERT_EQ(recipe.voices.size(), 1u);
  const Voice& v = recipe.voices[0];
  EXPECT_EQ(v.start, 0);
  // A missing length is kept as missing and not filled in with a number: such a voice sounds until
  // the clip ends, or all the way round in a loop clip, and the loop rules need to tell the two
  // apart.
  EXPECT_FALSE(v.length);
  EXPECT_EQ(v.envelope, Envelope{});
  EXPECT_EQ(v.repeat.count, 1);
  EXPECT_FALSE(v.lowpass);
  EXPECT_FALSE(v.highpass);
  // Absent, and different from a seed of 0: without its own seed a voice's noise follows the
  // recipe's.
  EXPECT_FALSE(v.seed);
}

TEST(SoundRecipeParse, ErrorsNameTheField) {
  const std::string sine = R"("wave": "sine", "freq": 440)";
  // Adds fields to a voice that is already valid, so the added part is the sole reason for the
  // error.
  auto voice = [&](const std::string& extra) { return withVoice("{" + sine + ", " + extra + "}"); };
  // One voice more than the limit of 16, each valid by itself.
  std::string seventeen;
  for (int i = 0; i < 17; ++i) seventeen += std::string(i ? "," : "") + "{" + sine + "}";

  const struct {
    std::string text;
    std::string expected;  // the error starts with this
  } cases[] = {
      {R"({"duration": 1,)", "JSON: "},
      {"[1]", "recipe: expected an object"},
      {"{}", "duration: required"},
      {R"({"duration": "2", "voices": []})", "duration: expected a number"},
      {withVoice("{" + sine + "}", R"("duration": 0)"), "duration: 0 is out of range 0.01..30"},
      {withVoice("{" + sine + "}", R"("duration": 31)"), "duration: 31 is out of range"},
      {withVoice("{" + sine + "}", R"("duration": 1e400)"), "JSON: number overflow"},
      {withVoice("{" + sine + "}", R"("duration": 1, "gain": -0.1)"), "gain: -0.1 is out of range"},
      {withVoice("{" + sine + "}", R"("duration": 1, "loop": "yes")"), "loop: expected true or false"},
      {withVoice("{" + sine + "}", R"("duration": 1, "seed": 1.5)"),
       "seed: expected an integer 0..4294967295"},
      {withVoice("{" + sine + "}", R"("duration": 1, "seed": -1)"), "seed: -1 is out of range"},
      {withVoice("{" + sine + "}", R"("duration": 1, "seed": 4294967296)"),
       "seed: 4294967296 is out of range"},
      {withVoice("{" + sine + "}", R"("duration": 1, "volume": 1)"), "volume: unknown field"},
      {withVoice("{" + sine + "}", R"("duration": 1, "duration": 2)"), "duration: duplicate field"},
      {R"({"duration": 1})", "voices: required"},
      {R"({"duration": 1, "voices": {}})", "voices: expected a list of voices"},
      {R"({"duration": 1, "voices": []})", "voices: expected 1 to 16 voices, got 0"},
      {R"({"duration": 1, "voices": [)" + seventeen + "]}", "voices: expected 1 to 16 voices, got 17"},
      {withVoice("3"), "voices[0]: expected an object"},
      {R"({"duration": 1, "voices": [{)" + sine + "}, {" + sine + R"(}, {"wave": "sine", "freq": "high"}]})",
       "voices[2].freq: expected a number or [start, end]"},
      {withVoice(R"({"wave": "sine", "freq": [1, 2, 3]})"),
       "voices[0].freq: expected a number or [start, end]"},
      {withVoice(R"({"wave": "sine", "freq": [100, 30000]})"),
       "voices[0].freq: 30000 is out of range 1..20000"},
      {withVoice(R"({"wave": "pink"})"),
       "voices[0].wave: expected one of sine, square, saw, triangle, noise, brown"},
      {withVoice(R"({"freq": 100})"), "voices[0].wave: required"},
      {withVoice(R"({"wave": "square"})"), "voices[0].freq: required for a square voice"},
      {withVoice(R"({"wave": "noise", "freq": 100})"), "voices[0].freq: a noise voice has no frequency"},
      {withVoice(R"({"wave": "brown", "glide": "exp"})"), "voices[0].glide: a noise voice has no frequency"},
      {withVoice(R"({"wave": "noise", "vibrato": {"rate": 1, "depth": 1}})"),
       "voices[0].vibrato: a noise voice has no pitch to bend"},
      {voice(R"("gain": true)"), "voices[0].gain: expected a number"},
      {voice(R"("gain": 0.5, "gain": 0.7)"), "voices[0].gain: duplicate field"},
      {voice(R"("glide": "log")"), "voices[0].glide: expected one of linear, exp"},
      {voice(R"("start": 1)"), "voices[0].start: 1 is not within the clip"},
      {voice(R"("start": -0.5)"), "voices[0].start: -0.5 is not within the clip"},
      {voice(R"("length": 2)"), "voices[0].length: 2 is out of range 0.001..1"},
      {voice(R"("envelope": {"atack": 0.1})"), "voices[0].envelope.atack: unknown field"},
      {voice(R"("envelope": {"sustain": 2})"), "voices[0].envelope.sustain: 2 is out of range 0..1"},
      {voice(R"("envelope": {"curve": "log"})"), "voices[0].envelope.curve: expected one of linear, exp"},
      {voice(R"("envelope": 0.1)"), "voices[0].envelope: expected an object"},
      {voice(R"("tremolo": {"rate": 3, "depth": 1.5})"), "voices[0].tremolo.depth: 1.5 is out of range 0..1"},
      {voice(R"("vibrato": {"rate": 3})"), "voices[0].vibrato.depth: required"},
      {voice(R"("vibrato": {"rate": 300, "depth": 1})"),
       "voices[0].vibrato.rate: 300 is out of range 0..100"},
      {voice(R"("lowpass": 5)"), "voices[0].lowpass: 5 is out of range 10..20000"},
      {voice(R"("highpass": [100, "x"])"), "voices[0].highpass: expected a number or [start, end]"},
      {voice(R"("repeat": {"interval": 0.1})"), "voices[0].repeat.count: required"},
      {voice(R"("repeat": {"count": 2.5, "interval": 0.1})"),
       "voices[0].repeat.count: expected an integer 1..64"},
      {voice(R"("repeat": {"count": 0})"), "voices[0].repeat.count: 0 is out of range 1..64"},
      {voice(R"("repeat": {"count": 65, "interval": 0.1})"),
       "voices[0].repeat.count: 65 is out of range 1..64"},
      {voice(R"("repeat": {"count": 3})"), "voices[0].repeat.interval: needed when count is above 1"},
      {voice(R"("repeat": {"count": 2, "interval": 0.1, "jitter": 0.8})"),
       "voices[0].repeat.jitter: 0.8 is out of range 0..0.5"},
      {voice(R"("seed": 2.0)"), "voices[0].seed: expected an integer"},
      {withVoice("{" + sine + R"(, "start": 0.5})", R"("duration": 1, "loop": true)"),
       "voices[0].start: a voice without length sounds all the time in a loop clip"},
      {withVoice("{" + sine + R"(, "repeat": {"count": 2, "interval": 0.5}})",
                 R"("duration": 1, "loop": true)"),
       "voices[0].repeat: a voice without length"},
      {withVoice("{" + sine + R"(, "envelope": {"attack": 0.5}})", R"("duration": 1, "loop": true)"),
       "voices[0].envelope: a voice without length"},
      {withVoice("{" + sine + R"(, "length": 29, "repeat": {"count": 64, "interval": 0.01}})",
                 R"("duration": 30)"),
       "voices: "},
      {withVoice(R"({"wave": "sine", "freq": [[[[1]]]]})"),
       "voices[0].freq[0][0][0]: nested deeper than 6 levels"},
  };
  // Two cases need arithmetic. A 29 s voice repeated 64 times asks for 1856 s of sound, far over
  // the total limit, although both numbers are in range. In the nesting case the recipe, the voice
  // list and the voice are levels 1 to 3 and the freq brackets are 4 to 7, so the fourth bracket,
  // freq[0][0][0], is the first past 6.
  for (const auto& c : cases) {
    const std::string error = errorOf(c.text);
    // Just the start is compared, so an expected text may stop at the field name or before the
    // range. An error shorter than the expected text fails without reading past its end.
    EXPECT_EQ(error.substr(0, c.expected.size()), c.expected) << "input: " << c.text;
  }
}

TEST(SoundRecipeParse, CapsTotalWorkNotJustEachField) {
  // Every field alone is in range; together they would ask for minutes of rendering.
  std::string voices;
  // Sixteen voices and 30 s are each the highest value allowed; together they make 16 * 30 = 480
  // s, four times the total limit.
  for (int i = 0; i < 16; ++i) {
    voices += std::string(i ? "," : "") + R"({"wave": "noise", "length": 30})";
  }
  const std::string error = errorOf(R"({"duration": 30, "voices": [)" + voices + "]}");
  EXPECT_EQ(error, "voices: 480 s of sound across voices and repeats (limit 120 s)");
}

TEST(SoundRecipeParse, RefusesHugeOrAbsurdlyDeepInputWithoutCrashing) {
  // Deep enough that code which recurses once per bracket could exhaust the stack, so depth has to
  // be limited while the text is read.
  const std::string deep = std::string(30000, '[') + std::string(30000, ']');
  EXPECT_NE(errorOf(deep).find("nested deeper than"), std::string::npos);

  std::string padded = withVoice(R"({"wave": "sine", "freq": 440})");
  // The spaces go in after the opening brace, where JSON allows them. The text stays a valid
  // recipe, and its size is the one thing to refuse.
  padded.insert(1, kMaxRecipeBytes, ' ');
  EXPECT_EQ(errorOf(padded).rfind("recipe: ", 0), 0u) << errorOf(padded);
  EXPECT_NE(errorOf(padded).find("over the limit"), std::string::npos);

  EXPECT_EQ(errorOf("").rfind("JSON: ", 0), 0u);
  // The explicit length of 16 keeps the zero byte and what follows it; built from the literal
  // alone, the string would end at that byte and test a cut-off text instead.
  EXPECT_EQ(errorOf(std::string("{\"duration\"\0: 1}", 16)).rfind("JSON: ", 0), 0u);
}

TEST(SoundRecipeValidate, RefusesNonFiniteAndOutOfRangeValuesBuiltInCode) {
  SoundRecipe good;
  good.duration = 1;
  good.voices.resize(1);
  good.voices[0].freq = Sweep{440, 440};
  // The base recipe must pass, or the cases below could be refused for a reason they did not
  // introduce.
  ASSERT_EQ(validateSoundRecipe(good), std::nullopt);

  // Each case changes a copy of the base and names the start of the error it must cause.
  // Comparisons with NaN are false, so a check written as "below the minimum or above the maximum"
  // would let it through; the NaN cases guard against that form.
  const struct {
    std::function<void(SoundRecipe&)> change;
    std::string expected;
  } cases[] = {
      {[](SoundRecipe& r) { r.duration = kNan; }, "duration: nan is out of range"},
      {[](SoundRecipe& r) { r.duration = kInf; }, "duration: inf is out of range"},
      {[](SoundRecipe& r) { r.gain = kNan; }, "gain: nan"},
      {[](SoundRecipe& r) { r.voices.clear(); }, "voices: expected 1 to 16 voices, got 0"},
      {[](SoundRecipe& r) { r.voices.resize(17, r.voices[0]); }, "voices: expected 1 to 16"},
      {[](SoundRecipe& r) { r.voices[0].start = kNan; }, "voices[0].start: nan"},
      {[](SoundRecipe& r) { r.voices[0].length = kNan; }, "voices[0].length: nan"},
      {[](SoundRecipe& r) { r.voices[0].length = 0; }, "voices[0].length: 0 is out of range"},
      {[](SoundRecipe& r) { r.voices[0].gain = -kInf; }, "voices[0].gain: -inf"},
      {[](SoundRecipe& r) {
         r.voices[0].freq = Sweep{kNan, 100};
       },
       "voices[0].freq: nan"},
      {[](SoundRecipe& r) {
         r.voices[0].freq = Sweep{100, kInf};
       },
       "voices[0].freq: inf"},
      {[](SoundRecipe& r) { r.voices[0].freq.reset(); }, "voices[0].freq: required"},
      {[](SoundRecipe& r) {
         r.voices[0].lowpass = Sweep{0, 0};
       },
       "voices[0].lowpass: 0"},
      {[](SoundRecipe& r) { r.voices[0].envelope.attack = kNan; }, "voices[0].envelope.attack"},
      {[](SoundRecipe& r) { r.voices[0].tremolo.rate = -kInf; }, "voices[0].tremolo.rate"},
      {[](SoundRecipe& r) { r.voices[0].vibrato.depth = kNan; }, "voices[0].vibrato.depth"},
      {[](SoundRecipe& r) { r.voices[0].repeat.count = 0; }, "voices[0].repeat.count: 0"},
      {[](SoundRecipe& r) { r.voices[0].repeat.count = 1 << 30; }, "voices[0].repeat.count"},
      {[](SoundRecipe& r) { r.voices[0].repeat.interval = kNan; }, "voices[0].repeat.interval"},
      {[](SoundRecipe& r) { r.voices[0].repeat.jitter = kInf; }, "voices[0].repeat.jitter"},
      {[](SoundRecipe& r) {
         // The frequency goes as well, since a noise voice may not have one. That leaves the
         // vibrato as the single broken rule.
         r.voices[0].wave = Wave::Noise;
         r.voices[0].freq.reset();
         r.voices[0].vibrato = {2, 1};
       },
       "voices[0].vibrato: a noise voice"},
  };
  for (const auto& c : cases) {
    SoundRecipe recipe = good;
    c.change(recipe);
    const auto error = validateSoundRecipe(recipe);
    // An assertion, because the next line reads the error and must not do so when there is none.
    ASSERT_TRUE(error) << c.expected;
    EXPECT_EQ(error->substr(0, c.expected.size()), c.expected);
    // Synthesis is called without a separate check and must still refuse the recipe, so code that
    // builds recipes directly gets an empty clip and not noise from bad numbers.
    EXPECT_TRUE(synthesize(recipe).samples.empty()) << c.expected;
  }
}

TEST(SoundRecipeLoad, ReadsFilesAndNamesThemInErrors) {
  // The process id keeps test programs that run at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("sound_recipe_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto write = [&](const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before its path is handed back.
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  };

  const fs::path good = write("good.json", withVoice(R"({"wave": "sine", "freq": 440})"));
  EXPECT_TRUE(std::holds_alternative<SoundRecipe>(loadSoundRecipe(good)));

  const fs::path bad = write("bad.json", withVoice(R"({"wave": "sine"})"));
  // Spaces before an object are valid JSON, but the 12 bytes over the limit are enough for
  // refusal.
  const fs::path big = write("big.json", std::string(kMaxRecipeBytes + 10, ' ') + "{}");
  // Errors from a file start with its path, followed by the same text the parser gives for a
  // string. The last two cases are a path that does not exist and a folder, which share one
  // message.
  const struct {
    fs::path file;
    std::string expected;
  } cases[] = {
      {bad, bad.string() + ": voices[0].freq: required"},
      {big, big.string() + ": recipe: "},
      {dir / "missing.json", (dir / "missing.json").string() + ": not a readable file"},
      {dir, dir.string() + ": not a readable file"},
  };
  for (const auto& c : cases) {
    auto result = loadSoundRecipe(c.file);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.file;
    EXPECT_EQ(std::get<std::string>(result).substr(0, c.expected.size()), c.expected);
  }
  fs::remove_all(dir);
}

// ---------------------------------------------------------------------------------------------

TEST(SoundRecipeSynth, LengthFollowsDurationAndSampleRate) {
  // The count is duration times rate, rounded to nearest: 2.25 * 22050 is 49612.5 and gives 49613,
  // where cutting off the fraction would give 49612.
  const struct {
    double duration;
    int rate;
    std::size_t samples;
  } cases[] = {
      {1, 44100, 44100}, {0.5, 48000, 24000}, {0.01, 8000, 80}, {2.25, 22050, 49613}, {30, 8000, 240000},
  };
  for (const auto& c : cases) {
    // std::to_string writes six decimals, which hold each of these durations exactly enough: 0.01
    // becomes 0.010000.
    const SynthesizedClip clip =
        render(withVoice(R"({"wave": "noise"})", R"("duration": )" + std::to_string(c.duration)), c.rate);
    EXPECT_EQ(clip.samples.size(), c.samples) << c.duration << " s at " << c.rate;
    EXPECT_EQ(clip.sampleRate, c.rate);
  }
}

TEST(SoundRecipeSynth, RefusesSampleRatesItCannotServe) {
  const SoundRecipe recipe = parsed(withVoice(R"({"wave": "sine", "freq": 440})"));
  // Zero, a negative rate and the first value outside each limit; the two limits themselves are
  // accepted below.
  for (int rate : {0, -44100, kMinSampleRate - 1, kMaxSampleRate + 1}) {
    EXPECT_TRUE(synthesize(recipe, rate).samples.empty()) << rate;
  }
  EXPECT_FALSE(synthesize(recipe, kMinSampleRate).samples.empty());
  EXPECT_FALSE(synthesize(recipe, kMaxSampleRate).samples.empty());
}

TEST(SoundRecipeSynth, SameRecipeSameSamplesAndTheSeedDecidesTheNoise) {
  // Uses each source of randomness at once: white noise, brown noise and the jitter of the
  // repeats. The saw has none and runs along as a steady part.
  const std::string noisy =
      R"({"wave": "noise", "length": 0.1, "repeat": {"count": 3, "interval": 0.3, "jitter": 0.3}},
                               {"wave": "brown", "lowpass": 400}, {"wave": "saw", "freq": [80, 300], "glide": "exp"})";
  // The given top fields must end with a comma, as they are placed right before the voice list.
  const auto clip = [&](const std::string& top) {
    return render(R"({"duration": 1, "gain": 0.5, )" + top + R"("voices": [)" + noisy + "]}").samples;
  };
  EXPECT_EQ(clip(R"("seed": 5,)"), clip(R"("seed": 5,)"));
  EXPECT_NE(clip(R"("seed": 5,)"), clip(R"("seed": 6,)"));

  // A voice seed pins that voice's noise whatever the recipe seed is.
  const auto pinned = [](std::uint32_t recipeSeed) {
    return render(R"({"duration": 0.2, "seed": )" + std::to_string(recipeSeed) +
                  R"(, "voices": [{"wave": "noise", "seed": 9}]})")
        .samples;
  };
  EXPECT_EQ(pinned(1), pinned(2));

  // Each repeat gets its own noise, or footsteps would sound like a tape loop.
  const SynthesizedClip steps =
      render(withVoice(R"({"wave": "noise", "length": 0.1, "repeat": {"count": 2, "interval": 0.5}})"));
  // Both ranges start 0.01 s into their copy, past the fade at its edge, where equal near-silent
  // samples could hide a difference. The copies are 0.5 s apart and 1000 samples are about 23 ms,
  // well inside the 0.1 s length.
  const auto first = steps.samples.begin() + indexAt(steps, 0.01);
  const auto second = steps.samples.begin() + indexAt(steps, 0.51);
  EXPECT_FALSE(std::equal(first, first + 1000, second));
}

TEST(SoundRecipeSynth, LoudMixesAreScaledToFitAndQuietOnesKeepTheirLevel) {
  std::string voices;
  for (int i = 0; i < 16; ++i) {
    // Eight noise voices and eight squares from 117 to 215 Hz. At gain 1 their sum can reach 16
    // times full scale; at 0.02 it can reach at most 16 * 0.02 = 0.32, so no scaling is needed
    // there.
    voices += std::string(i ? "," : "") +
              (i % 2 ? R"({"wave": "square", "freq": )" + std::to_string(110 + 7 * i) + "}"
                     : R"({"wave": "noise"})");
  }
  const auto mix = [&](const std::string& gain) {
    return render(R"({"duration": 0.5, "gain": )" + gain + R"(, "voices": [)" + voices + "]}");
  };
  const SynthesizedClip loud = mix("1");
  const SynthesizedClip quiet = mix("0.02");  // far below full scale: left as it is
  const double loudPeak = peakBetween(loud, 0, 1);
  const double quietPeak = peakBetween(quiet, 0, 1);
  EXPECT_GT(loudPeak, 0.99);  // scaled to fit, not left tiny
  EXPECT_LT(quietPeak, 0.5);
  // Scaled, not clamped: the loud clip has the quiet one's shape sample for sample.
  ASSERT_EQ(loud.samples.size(), quiet.samples.size());
  // Each clip is divided by its own peak, after which the two must match. Clamping would flatten
  // the loud clip's crests while the quiet one keeps them, and the difference would be large;
  // 0.002 leaves room for rounding to 16 bits.
  double worst = 0;
  for (std::size_t i = 0; i < loud.samples.size(); ++i) {
    worst = std::max(worst,
                     std::abs(loud.samples[i] / 32767.0 / loudPeak - quiet.samples[i] / 32767.0 / quietPeak));
  }
  EXPECT_LT(worst, 0.002);

  const auto peakAt = [](const std::string& gain) {
    const SynthesizedClip c =
        render(withVoice(R"({"wave": "sine", "freq": 440})", R"("duration": 0.2, "gain": )" + gain));
    return peakBetween(c, 0, 0.2);
  };
  // A single voice that fits is not raised to full scale: gain 0.1 peaks at 0.1, and four times
  // the gain gives four times the peak.
  EXPECT_NEAR(peakAt("0.1"), 0.1, 0.001);
  EXPECT_NEAR(peakAt("0.4") / peakAt("0.1"), 4.0, 0.01);
}

TEST(SoundRecipeSynth, VoiceEdgesFadeToSilence) {
  // Voices that would start or stop at a high level without the edge fade.
  const struct {
    std::string voice;
    double start, end;  // where the voice sounds, in seconds
  } cases[] = {
      {R"({"wave": "sine", "freq": 100, "start": 0.1, "length": 0.1025})", 0.1, 0.2025},
      {R"({"wave": "square", "freq": 220, "start": 0.05, "length": 0.2})", 0.05, 0.25},
      {R"({"wave": "triangle", "freq": 333, "start": 0.2})", 0.2, 0.3},
      {R"({"wave": "saw", "freq": 97, "highpass": 300, "start": 0.123, "length": 0.1})", 0.123, 0.223},
      {R"({"wave": "brown", "lowpass": 2000, "start": 0.15})", 0.15, 0.3},
      {R"({"wave": "noise", "start": 0.21, "length": 0.2})", 0.21, 0.3},  // cut by the clip end
  };
  // The first case ends at a crest: 0.1025 s at 100 Hz are 10.25 cycles. The square has its full
  // level from the start. Cut off bare, either would click.
  for (const auto& c : cases) {
    const SynthesizedClip clip = render(withVoice(c.voice, R"("duration": 0.3, "gain": 1)"));
    ASSERT_EQ(clip.samples.size(), 13230u);
    const long first = indexAt(clip, c.start);
    // The last sample that can sound, hence the -1. The minimum handles the noise voice, which is
    // asked to last until 0.41 s in a clip of 0.3 s.
    const long last = std::min(indexAt(clip, c.end), static_cast<long>(clip.samples.size())) - 1;
    EXPECT_EQ(peakBetween(clip, 0, c.start), 0) << c.voice;
    EXPECT_EQ(clip.samples[first], 0) << c.voice;
    EXPECT_EQ(clip.samples[last], 0) << c.voice;
    // No step at the edges stands out from what the wave itself does inside.
    const long fade = indexAt(clip, 0.002);
    // The reference leaves out 0.002 s, 88 samples, at each end, so the steps being judged do not
    // set their own limit.
    const long inside = maxStep(clip, first + fade, last - fade);
    EXPECT_LE(maxStep(clip, first, first + fade), inside * 3 / 2) << c.voice;
    // The end goes one past the last sample because maxStep leaves its end out; the final step
    // down to 0 must be counted.
    EXPECT_LE(maxStep(clip, last - fade, last + 1), inside * 3 / 2) << c.voice;
  }
}

TEST(SoundRecipeSynth, EnvelopeShapesTheLevel) {
  const struct {
    std::string curve;
    double t;
    double expected;
  } cases[] = {
      {"linear", 0.1, 0.5},  {"linear", 0.2, 1.0},    {"linear", 0.3, 0.75}, {"linear", 0.5, 0.5},
      {"linear", 0.9, 0.25}, {"linear", 0.95, 0.125}, {"exp", 0.1, 0.924},   {"exp", 0.3, 0.538},
      {"exp", 0.5, 0.5},     {"exp", 0.9, 0.038},
  };
  // Linear: the 0.2 s attack is half done at 0.1 s, the decay from 1 to 0.5 is half done at 0.3 s,
  // and the release fills the last 0.2 s, so 0.9 s gives 0.25. On the exponential curve about
  // 0.076 of the way is left at half time: 1 - 0.076 = 0.924 in the attack, 0.5 + 0.5 * 0.076 =
  // 0.538 in the decay, 0.5 * 0.076 = 0.038 in the release.
  for (const auto& c : cases) {
    const SynthesizedClip clip = render(withVoice(
        R"({"wave": "sine", "freq": 1000, "envelope": {"attack": 0.2, "decay": 0.2, "sustain": 0.5, "release": 0.2, "curve": ")" +
            c.curve + R"("}})",
        R"("duration": 1, "gain": 1)"));
    // The 2 ms window holds two cycles of the 1000 Hz sine, so a crest falls inside it and the
    // peak shows the envelope, with little change of the envelope itself.
    EXPECT_NEAR(peakBetween(clip, c.t - 0.001, c.t + 0.001), c.expected, 0.015) << c.curve << " at " << c.t;
  }
}

TEST(SoundRecipeSynth, PitchFollowsGlideAndVibrato) {
  const struct {
    std::string voice;
    int rate;
    double t;
    double hz;
  } cases[] = {
      {R"({"wave": "sine", "freq": 300})", 44100, 0.5, 300},
      {R"({"wave": "sine", "freq": 300})", 22050, 0.5, 300},
      {R"({"wave": "square", "freq": 300})", 48000, 0.5, 300},
      {R"({"wave": "sine", "freq": [200, 800]})", 44100, 0.5, 500},
      {R"({"wave": "sine", "freq": [200, 800]})", 16000, 0.5, 500},
      {R"({"wave": "sine", "freq": [200, 800], "glide": "exp"})", 44100, 0.5, 400},
      {R"({"wave": "sine", "freq": [200, 800], "glide": "exp"})", 44100, 0.95, 800 * std::pow(0.25, 0.05)},
      {R"({"wave": "saw", "freq": [800, 200], "length": 0.5})", 44100, 0.25, 500},
      {R"({"wave": "saw", "freq": [800, 200], "length": 0.5})", 44100, 0.48, 224},
      {R"({"wave": "sine", "freq": 300, "vibrato": {"rate": 1, "depth": 12}})", 44100, 0.25, 600},
      {R"({"wave": "sine", "freq": 300, "vibrato": {"rate": 1, "depth": 12}})", 44100, 0.75, 150},
  };
  // Halfway from 200 to 800 Hz a linear glide is at 500 and an exponential one at 400, their
  // geometric mean. A glide runs over the voice's length and not the clip's: at 0.48 of 0.5 s, 800
  // - 600 * 0.96 = 224. Vibrato depth is in semitones, so 12 doubles 300 Hz to 600 at the top of
  // its 1 s cycle and halves it to 150 at the bottom.
  for (const auto& c : cases) {
    const SynthesizedClip clip = render(withVoice(c.voice, R"("duration": 1, "gain": 1)"), c.rate);
    // The window is centred on the time, so the changes of a linear glide before and after it even
    // out; 3 % covers what remains.
    EXPECT_NEAR(frequencyNear(clip, c.t, 0.02), c.hz, c.hz * 0.03)
        << c.voice << " at " << c.t << " s, " << c.rate << " Hz";
  }
}

TEST(SoundRecipeSynth, FiltersAndTremoloShapeTheSound) {
  const struct {
    std::string plain, shaped;
    double t;       // where to compare
    double lo, hi;  // shaped level / plain level
    // Rows that leave the rate out get this one. The first two rows lower it to 16000 to show that
    // the cutoffs are in hertz and do not shift with the rate.
    int rate = 44100;
  } cases[] = {
      {R"("freq": 300)", R"("freq": 300, "lowpass": 1000)", 0.5, 0.9, 1.01, 16000},
      {R"("freq": 300)", R"("freq": 300, "highpass": 100)", 0.5, 0.9, 1.01, 16000},
      {R"("freq": 5000)", R"("freq": 5000, "lowpass": 200)", 0.5, 0, 0.1},
      {R"("freq": 100)", R"("freq": 100, "lowpass": 8000)", 0.5, 0.95, 1.01},
      {R"("freq": 100)", R"("freq": 100, "highpass": 2000)", 0.5, 0, 0.1},
      {R"("freq": 5000)", R"("freq": 5000, "highpass": 50)", 0.5, 0.95, 1.01},
      {R"("freq": 3000)", R"("freq": 3000, "lowpass": [20000, 100])", 0.1, 0.8, 1.01},
      {R"("freq": 3000)", R"("freq": 3000, "lowpass": [20000, 100])", 0.9, 0, 0.1},
      {R"("freq": 1000)", R"("freq": 1000, "tremolo": {"rate": 2, "depth": 1})", 0.25, 0, 0.05},
      {R"("freq": 1000)", R"("freq": 1000, "tremolo": {"rate": 2, "depth": 0.5})", 0.25, 0.48, 0.52},
      {R"("freq": 1000)", R"("freq": 1000, "tremolo": {"rate": 2, "depth": 1})", 0.5, 0.97, 1.01},
  };
  // A tremolo at rate 2 has a 0.5 s cycle that starts at full level, so 0.25 s is its lowest
  // point: depth 1 gives silence there, depth 0.5 half the level, and at 0.5 s the level is full
  // again. The sweeping lowpass is compared twice, while it still passes 3000 Hz and after it has
  // closed below it.
  for (const auto& c : cases) {
    const auto at = [&](const std::string& fields) {
      const SynthesizedClip clip =
          render(withVoice(R"({"wave": "sine", )" + fields + "}", R"("duration": 1, "gain": 0.5)"), c.rate);
      return rmsBetween(clip, c.t - 0.005, c.t + 0.005);
    };
    // Comparing with the same voice unshaped cancels the recipe's gain and the sine's own RMS
    // factor, so the limits are pure ratios.
    const double ratio = at(c.shaped) / at(c.plain);
    EXPECT_GE(ratio, c.lo) << c.shaped << " at " << c.t;
    EXPECT_LE(ratio, c.hi) << c.shaped << " at " << c.t;
  }
}

TEST(SoundRecipeSynth, RepeatsPlaceCopiesAndLoopClipsWrapThem) {
  // A 0.05 s sound is shorter than the 0.25 s between copies, which leaves gaps that can be
  // checked for silence.
  const std::string blip = R"("wave": "sine", "freq": 1000, "length": 0.05)";
  const struct {
    std::string voice;
    std::string top;
    std::vector<double> sounding, silent;
  } cases[] = {
      {"{" + blip + R"(, "repeat": {"count": 3, "interval": 0.25}})",
       R"("duration": 1)",
       {0.02, 0.27, 0.52},
       {0.1, 0.35, 0.6, 0.8}},
      // Copies past the end of a one-shot clip are dropped.
      {"{" + blip + R"(, "repeat": {"count": 6, "interval": 0.25}})",
       R"("duration": 1)",
       {0.02, 0.77},
       {0.1, 0.9}},
      // A loop clip is a circle: the third copy at 1.1 s sounds at 0.1 s.
      {"{" + blip + R"(, "start": 0.6, "repeat": {"count": 3, "interval": 0.25}})",
       R"("duration": 1, "loop": true)",
       {0.12, 0.62, 0.87},
       {0.02, 0.3, 0.5, 0.75, 0.95}},
      // So does the tail of a voice that runs past the end.
      {R"({"wave": "sine", "freq": 1000, "start": 0.9, "length": 0.3})",
       R"("duration": 1, "loop": true)",
       {0.95, 0.05, 0.15},
       {0.3, 0.5, 0.8}},
  };
  for (const auto& c : cases) {
    const SynthesizedClip clip = render(withVoice(c.voice, c.top + R"(, "gain": 1)"));
    // Times are picked at least 0.01 s inside a copy or a gap, since the window reaches that far
    // to both sides.
    for (double t : c.sounding) {
      EXPECT_GT(peakBetween(clip, t - 0.01, t + 0.01), 0.5) << c.voice << " at " << t;
    }
    for (double t : c.silent) {
      // Exactly 0 and not nearly so: where no copy lies, nothing may be added to the clip.
      EXPECT_EQ(peakBetween(clip, t - 0.01, t + 0.01), 0) << c.voice << " at " << t;
    }
  }
}

TEST(SoundRecipeSynth, JitterVariesEachRepeatWithinItsBounds) {
  // Jitter 0 is the control: with it all eight copies must measure alike, which shows that the
  // spread found at 0.2 is not measuring error.
  for (double jitter : {0.0, 0.2}) {
    const SynthesizedClip clip = render(withVoice(
        R"({"wave": "sine", "freq": 500, "length": 0.1, "gain": 0.5, "repeat": {"count": 8, "interval": 0.125, "jitter": )" +
            std::to_string(jitter) + "}}",
        R"("duration": 1, "gain": 1)"));
    // Copies of 0.1 s at 0.125 s intervals do not overlap, so each can be measured alone around
    // its middle.
    std::set<long> pitches, levels;
    for (int k = 0; k < 8; ++k) {
      const double mid = k * 0.125 + 0.05;
      const double hz = frequencyNear(clip, mid, 0.03);
      const double peak = peakBetween(clip, mid - 0.01, mid + 0.01);
      // Jitter scales pitch and level by up to its fraction either way: 0.2 allows 400 to 600 Hz
      // and peaks of 0.4 to 0.6. The further 1 % is for measuring.
      EXPECT_GE(hz, 500 * (1 - jitter) * 0.99) << jitter;
      EXPECT_LE(hz, 500 * (1 + jitter) * 1.01) << jitter;
      EXPECT_GE(peak, 0.5 * (1 - jitter) * 0.99) << jitter;
      EXPECT_LE(peak, 0.5 * (1 + jitter) * 1.01) << jitter;
      // Rounding into coarse steps puts copies that differ by measuring error into the same one,
      // so more than one entry means a real change.
      pitches.insert(std::lround(hz / 5));  // 1 % steps
      levels.insert(std::lround(peak * 100));
    }
    EXPECT_EQ(pitches.size() > 1, jitter > 0) << jitter;
    EXPECT_EQ(levels.size() > 1, jitter > 0) << jitter;
  }
}

// The jump from the last sample back to the first is no bigger than the clip's own steps.
void expectSeamless(const SynthesizedClip& clip, const std::string& what) {
  // An assertion here leaves this helper and not the calling test. It comes first because the
  // front and back of an empty clip must not be read.
  ASSERT_GT(clip.samples.size(), 2u) << what;
  const long seam = std::labs(long{clip.samples.front()} - clip.samples.back());
  EXPECT_LE(seam, maxStep(clip, 1, static_cast<long>(clip.samples.size()))) << what;
}

TEST(SoundRecipeSynth, LoopClipsJoinWithoutSeamOrDip) {
  // The odd length keeps the steady pitches from fitting a whole number of cycles, which would
  // join by luck.
  const std::string loop = R"("duration": 1.003, "loop": true, "gain": 1)";
  const struct {
    std::string voices;
  } cases[] = {
      {R"({"wave": "sine", "freq": 100})"},  // 100.3 cycles: would jump without the cross-fade
      {R"({"wave": "sine", "freq": [60, 90], "glide": "exp", "tremolo": {"rate": 0.7, "depth": 0.5}})"},
      {R"({"wave": "brown", "lowpass": 300})"},
      {R"({"wave": "saw", "freq": 55, "lowpass": 800}, {"wave": "sine", "freq": 200, "start": 0.8, "length": 0.5})"},
      {R"({"wave": "triangle", "freq": 150, "start": 0.7, "length": 0.6, "repeat": {"count": 2, "interval": 0.2}})"},
  };
  for (const auto& c : cases) {
    const SynthesizedClip clip = render("{" + loop + R"(, "voices": [)" + c.voices + "]}");
    // The loop setting must travel with the samples, as the clip carries no other sign of it; the
    // asset tests below rely on it too.
    EXPECT_TRUE(clip.loopHint);
    expectSeamless(clip, c.voices);
  }

  // The cross-fade keeps the level of uncorrelated sound steady instead of dipping mid-way.
  const SynthesizedClip noise =
      render(R"({"duration": 2, "loop": true, "gain": 0.5, "voices": [{"wave": "noise"}]})");
  // The reference is taken in the middle of the clip, away from its ends. Two unrelated noises
  // mixed at half amplitude each have an RMS of sqrt(0.5) = 0.71 of one alone, so a plain linear
  // cross-fade would fall outside the 12 % allowed.
  const double steady = rmsBetween(noise, 0.8, 1.2);
  for (double t : {0.0, 0.125, 0.25, 0.375}) {
    EXPECT_NEAR(rmsBetween(noise, t, t + 0.1) / steady, 1.0, 0.12) << t;
  }
}

// ---------------------------------------------------------------------------------------------

fs::path soundsFolder() {
  // The environment comes first, so a built test can be pointed at other assets. A variable set to
  // an empty text counts as unset; otherwise the path would be a relative "sounds".
  if (const char* env = std::getenv("STAIRWELL_ASSETS"); env && *env) return fs::path(env) / "sounds";
#ifdef STAIRWELL_ASSETS_DIR
  return fs::path(STAIRWELL_ASSETS_DIR) / "sounds";
#else
  // With neither setting, the path is relative to the folder the test is run from.
  return fs::path("assets") / "sounds";
#endif
}

// Renders the folder's recipes at the default rate, keyed by file name without extension. A recipe
// that fails to load is reported and left out, so one bad file does not hide problems in the
// others. Tests that need a certain clip must look for it before using it, as the map may be
// incomplete or empty.
std::map<std::string, SynthesizedClip> renderAllAssets() {
  std::map<std::string, SynthesizedClip> clips;
  const fs::path folder = soundsFolder();
  if (!fs::is_directory(folder)) {
    ADD_FAILURE() << folder << " not found; set STAIRWELL_ASSETS to the assets folder";
    return clips;
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    auto result = loadSoundRecipe(entry.path());
    if (auto* error = std::get_if<std::string>(&result)) {
      ADD_FAILURE() << *error;
      continue;
    }
    const SoundRecipe& recipe = std::get<SoundRecipe>(result);
    SynthesizedClip clip = synthesize(recipe);
    // The count follows from the duration, so an empty clip from a refused recipe is caught here,
    // under the file's path.
    EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(std::lround(recipe.duration * 44100)))
        << entry.path();
    clips.emplace(entry.path().stem().string(), std::move(clip));
  }
  return clips;
}

TEST(SoundAssets, EveryClipTheGameUsesExistsAndSounds) {
  const auto clips = renderAllAssets();
  // Names without the .json extension, as in the map. Further recipes in the folder are allowed,
  // and the loop below checks their ends as well.
  const std::set<std::string> needed = {"footstep",        "door_open",       "door_locked", "key_pickup",
                                        "item_pickup",     "keypad_beep",     "keypad_ok",   "keypad_wrong",
                                        "monster_breath",  "monster_scream",  "heartbeat",   "death_sting",
                                        "drone_apartment", "drone_stairwell", "ui_click",    "page_turn",
                                        "switch_click",    "fade_whoosh",     "music_title", "music_select"};
  for (const std::string& name : needed) {
    auto it = clips.find(name);
    if (it == clips.end()) {
      ADD_FAILURE() << "missing recipe " << name << ".json";
      continue;
    }
    // Measured on the loudest 50 ms, so a short click in a long quiet clip still counts as
    // sounding. The limit is low enough for a soft background.
    EXPECT_GT(loudness(it->second), 0.005) << name << " is (nearly) silent";
  }
  for (const auto& [name, clip] : clips) {
    if (clip.loopHint) {
      expectSeamless(clip, name);
    } else {
      // One-shots end in silence, or cutting them off in the mixer would click.
      EXPECT_EQ(clip.samples.back(), 0) << name;
    }
  }
}

TEST(SoundAssets, QuietByDefaultWithTheDeathStingLoudest) {
  const auto clips = renderAllAssets();
  // The test stops here if the sting is missing, because at() would throw and there would be
  // nothing to compare with.
  ASSERT_TRUE(clips.count("death_sting"));
  const SynthesizedClip& sting = clips.at("death_sting");
  const double stingPeak = peakBetween(sting, 0, 1e9);
  const double stingLoudness = loudness(sting);
  for (const auto& [name, clip] : clips) {
    if (name == "death_sting") continue;
    // Both measures must stay below 0.8 of the sting's, about 2 dB: the peak alone would let a
    // dense sound with low crests seem louder than the sting.
    EXPECT_LT(peakBetween(clip, 0, 1e9), stingPeak * 0.8) << name;
    EXPECT_LT(loudness(clip), stingLoudness * 0.8) << name;
  }
  for (const std::string name : {"drone_apartment", "drone_stairwell", "music_title", "music_select"}) {
    ASSERT_TRUE(clips.count(name)) << name;
    const SynthesizedClip& drone = clips.at(name);
    EXPECT_TRUE(drone.loopHint) << name;
    // Four times the rate is four seconds of samples; a shorter loop would be heard repeating.
    EXPECT_GE(drone.samples.size(), 4u * drone.sampleRate) << name << " should last seconds";
    EXPECT_LT(loudness(drone), 0.1) << name << " is a background, not an event";
  }
}

// The mix of assets/sounds/README.md: every scene's drone or music (drone_*, music_*, played at
// 0.9) near -28 dBFS RMS, effects (played at 1.0) peaking at most -6 dBFS, the sting near -1 dBFS.
TEST(SoundAssets, EveryClipMeetsTheMixTarget) {
  // The floor of 1e-9 turns silence into -180 dB, since the logarithm of 0 is minus infinity.
  const auto dbfs = [](double level) { return 20 * std::log10(std::max(level, 1e-9)); };
  const auto rmsOf = [](const SynthesizedClip& clip) {
    return rmsBetween(clip, 0, clip.samples.size() / static_cast<double>(clip.sampleRate));
  };
  constexpr double kMusicVolume = 0.9;
  for (const auto& [name, clip] : renderAllAssets()) {
    const double peak = dbfs(peakBetween(clip, 0, 1e9));
    if (name.rfind("drone_", 0) == 0 || name.rfind("music_", 0) == 0) {
      // The playing volume is counted in: 0.9 is about -0.9 dB, so a recipe meets the middle of
      // the target when its own RMS is near -27.1 dBFS.
      EXPECT_NEAR(dbfs(kMusicVolume * rmsOf(clip)), -28, 3) << name << " RMS, as played";
    } else if (name == "death_sting") {
      // Between -2 and 0 dBFS. This name is tested before the general case, whose limit it would
      // break.
      EXPECT_NEAR(peak, -1, 1) << name;
    } else {
      // -6 dBFS is a peak of about 0.5 of full scale, which leaves room for two effects at once.
      EXPECT_LE(peak, -6) << name << " peak";
    }
  }
}

}  // namespace
}  // namespace sw
