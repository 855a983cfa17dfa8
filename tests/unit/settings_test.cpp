// The player's settings: how stored values are read, and that what one run of the game sets in
// its settings window the next run starts with, beside the game's own keys, untouched.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/preferences.h"
#include "engine/settings.h"
#include "tests/unit/game_process.h"

namespace sw {
namespace {

using namespace game_process;

// Each case stores one raw number under one key in fresh preferences, reads all the settings back
// and looks at the one field it concerns. The stored number itself may be anything; the range is
// applied on reading.
TEST(PlayerSettings, StoredValuesAreBroughtIntoTheirRange) {
  struct Case {
    const char* what;
    std::string_view key;
    int stored;
    // A plain function pointer is enough because the lambdas below capture nothing. It returns
    // int, which is why the mute reader converts its bool.
    int (*read)(const PlayerSettings&);
    int expected;
  };
  auto music = [](const PlayerSettings& s) { return s.musicVolume; };
  auto effects = [](const PlayerSettings& s) { return s.effectsVolume; };
  auto text = [](const PlayerSettings& s) { return s.textSize; };
  auto mute = [](const PlayerSettings& s) { return int(s.muted); };
  // Volumes are held to 0..100 and text sizes to the steps 85, 100, 120 and 140. A stored 110 lies
  // midway between 100 and 120 and reads as 100; 900 and -1 end at the largest and smallest step.
  const Case cases[] = {
      {"a volume within range", setting_keys::kMusicVolume, 35, music, 35},
      {"a volume past 100", setting_keys::kMusicVolume, 250, music, 100},
      {"a negative volume", setting_keys::kEffectsVolume, -4, effects, 0},
      {"a stored 0 is silence, not the default", setting_keys::kEffectsVolume, 0, effects, 0},
      {"a text size between steps", setting_keys::kTextSize, 110, text, 100},
      {"a text size past the largest", setting_keys::kTextSize, 900, text, 140},
      {"a text size below the smallest", setting_keys::kTextSize, -1, text, 85},
      {"any non-zero switch is on", setting_keys::kMute, 7, mute, 1},
  };
  for (const Case& c : cases) {
    auto prefs = makeMemoryPreferences();
    // Preferences are new for each case, so a value left by an earlier one cannot hide a wrong
    // default.
    prefs->setInt(std::string(c.key), c.stored);
    EXPECT_EQ(c.read(PlayerSettings::read(*prefs)), c.expected) << c.what;
  }
  // With no keys at all the defaults apply, which differs from a stored 0: missing effects volume
  // is 100, stored 0 stays 0.
  auto empty = makeMemoryPreferences();
  PlayerSettings defaults = PlayerSettings::read(*empty);
  EXPECT_EQ(defaults.musicVolume, 80);
  EXPECT_EQ(defaults.effectsVolume, 100);
  EXPECT_EQ(defaults.textSize, 100);
  EXPECT_FALSE(defaults.muted || defaults.fullscreen || defaults.reduceFlashing || defaults.noticeSeen);
}

TEST(PlayerSettings, TextSizesStepRoundAndMuteSilencesBothVolumes) {
  // The steps form a ring: 100 goes up to 120, 140 wraps to 85, and with the second argument true
  // 85 wraps back to 140.
  EXPECT_EQ(nextTextSize(100), 120);
  EXPECT_EQ(nextTextSize(140), 85);
  EXPECT_EQ(nextTextSize(85, true), 140);
  PlayerSettings s;
  // The volumes keep their defaults here, so the zero gains come from the mute switch alone.
  s.muted = true;
  EXPECT_EQ(s.musicGain(), 0.f);
  EXPECT_EQ(s.effectsGain(), 0.f);
  // A key outside the settings is refused with false, which keeps stage progress out of reach of
  // this path.
  EXPECT_FALSE(s.set("Stage", 3)) << "the game's own keys are no settings";
}

// From the notice of the first start into the settings; a restart shows what was chosen, the
// notice stays away, and the game's own progress keys are as they were.
TEST(PlayerSettings, SurviveARestart) {
  auto program = gameProgram();
  if (!program) GTEST_SKIP() << "set STAIRWELL to the stairwell program";
  const fs::path scenes = fs::path(STAIRWELL_SOURCE_DIR) / "scenes";
  TempFolder folder;
  const fs::path prefs = folder.path() / "preferences.json";
  // Progress is put in place before the first run, so the end of the test can tell whether writing
  // the settings dropped or changed it.
  writeFile(prefs, R"({"Stage": 4, "Max_Stage": 6})");

  // The changes go through the window as a player would make them: the slider to 40, mute from off
  // to on, the text size one step from 100 to 120, and reduced flashing from off to on. Fullscreen
  // and the effects volume stay untouched, so the second run can show their defaults.
  GameRun first = runGame(*program, scenes, folder.path(), prefs,
                          "load 0\nframes 2\ntap Notice/OpenSettings\nframes 2\n"
                          "set Settings/Music Slider.value 40\nframes 2\n"
                          "tap Settings/Mute\nframes 1\ntap Settings/TextSize\nframes 1\n"
                          "tap Settings/Flashing\nframes 1\nkey back\nframes 1\n");
  // Without a completed first run the stored file means nothing, so the test stops here and prints
  // the trace.
  ASSERT_EQ(first.exitCode, 0) << first.trace;
  EXPECT_TRUE(hasLine(first.trace, "pref Setting_Music_Volume 40")) << first.trace;

  // A separate process with the same preferences file: what it shows can have come from the file
  // and not from memory.
  GameRun second =
      runGame(*program, scenes, folder.path(), prefs,
              "load 0\nframes 2\nget Notice active\ntap UI/Menu/Settings\nframes 2\n"
              "get Settings/Music Slider.value\nget Settings/Effects Slider.value\n"
              "get Settings/Mute/Label Text.text\nget Settings/TextSize/Label Text.text\n"
              "get Settings/Flashing/Label Text.text\nget Settings/Fullscreen/Label Text.text\n");
  ASSERT_EQ(second.exitCode, 0) << second.trace;
  for (const char* line :
       {"get Notice active = false", "get Settings/Music Slider.value = 40",
        "get Settings/Effects Slider.value = 100", "get Settings/Mute/Label Text.text = \"음소거: 켬\"",
        "get Settings/TextSize/Label Text.text = \"글자 크기: 크게\"",
        "get Settings/Flashing/Label Text.text = \"깜빡임 줄이기: 켬\"",
        "get Settings/Fullscreen/Label Text.text = \"전체 화면: 끔\""})
    EXPECT_TRUE(hasLine(second.trace, line)) << line << "\n" << second.trace;
  // The first run stored this key when the notice came up. A second write of it in this trace
  // would mean the notice had been up again, even if it was already gone when the script asked.
  EXPECT_FALSE(hasLine(second.trace, "pref Setting_Notice_Seen 1")) << "the notice was shown again";

  // The file is read directly as well, since the labels alone would not show the stored form:
  // switches are 1, the text size is its number 120, and the two progress keys stand beside them
  // unchanged.
  auto stored = nlohmann::json::parse(readFile(prefs));
  EXPECT_EQ(stored["Stage"], 4);
  EXPECT_EQ(stored["Max_Stage"], 6);
  EXPECT_EQ(stored["Setting_Music_Volume"], 40);
  EXPECT_EQ(stored["Setting_Mute"], 1);
  EXPECT_EQ(stored["Setting_Text_Size"], 120);
  EXPECT_EQ(stored["Setting_Reduce_Flashing"], 1);
  EXPECT_EQ(stored["Setting_Notice_Seen"], 1);
}

}  // namespace
}  // namespace sw
