// Sound through the mixer: one channel per source, a new clip restarts its source, and a
// machine without an audio device stays silent with one log line.
#include "engine/components.h"
#include "platform/audio.h"
#include "tests/unit/platform_fixture.h"

namespace {

const std::string kRecipes = std::string(STAIRWELL_SOURCE_DIR) + "/assets/sounds";

struct Source {
  sw::SoundSource s;
  explicit Source(const std::string& clip, bool loop = false) {
    s.attached();
    s.clip.name = clip;
    s.loop = loop;
  }
};

class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~ScopedAudioDriver() {
    if (old_.empty())
      unsetenv("SDL_AUDIODRIVER");
    else
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
  }

 private:
  std::string old_;
};

TEST(PlatformAudio, EachSourcePlaysOnItsOwnChannel) {
  ScopedAudioDriver driver("dummy");
  std::vector<std::string> log;
  sw::MixerAudio audio(kRecipes, [&](const std::string& line) { log.push_back(line); });
  if (!audio.deviceOpen()) GTEST_SKIP() << "no audio device here";
  Source drone("drone_stairwell", true), step("footstep"), none("no_such_clip");
  audio.play(drone.s);
  audio.play(step.s);
  EXPECT_TRUE(audio.isPlaying(drone.s));
  EXPECT_TRUE(audio.isPlaying(step.s));
  audio.play(step.s);  // again: restarts, the drone goes on
  EXPECT_TRUE(audio.isPlaying(drone.s));
  EXPECT_TRUE(audio.isPlaying(step.s));
  audio.stop(drone.s);
  EXPECT_FALSE(audio.isPlaying(drone.s));
  EXPECT_TRUE(audio.isPlaying(step.s));
  step.s.clip.name = "no_such_clip";  // a source given a clip without a recipe falls silent
  audio.play(step.s);
  EXPECT_FALSE(audio.isPlaying(step.s));
  audio.play(none.s);
  EXPECT_FALSE(audio.isPlaying(none.s));
  audio.play(drone.s);
  audio.stopAll();
  EXPECT_FALSE(audio.isPlaying(drone.s));
  EXPECT_TRUE(log.empty()) << log.front();
}

// The click of a button that loads a scene must not be cut by the load: one-shots ring out on
// their channel and the next scene's sources play elsewhere; loops end with the scene.
TEST(PlatformAudio, SceneEndStopsLoopsAndLetsOneShotsRingOut) {
  ScopedAudioDriver driver("dummy");
  sw::MixerAudio audio(kRecipes, [](const std::string&) {});
  if (!audio.deviceOpen()) GTEST_SKIP() << "no audio device here";
  Source drone("drone_stairwell", true), sting("death_sting");
  audio.play(drone.s);
  audio.play(sting.s);
  audio.stopAll();
  EXPECT_FALSE(audio.isPlaying(drone.s));
  EXPECT_FALSE(audio.isPlaying(sting.s));  // no longer a source of the running scene
  Source next("drone_apartment", true), step("footstep");
  audio.play(next.s);
  audio.play(step.s);
  EXPECT_TRUE(audio.isPlaying(next.s));
  EXPECT_TRUE(audio.isPlaying(step.s));
  int playing = 0;
  for (int channel = 0; channel < 8; ++channel) playing += Mix_Playing(channel) != 0;
  EXPECT_EQ(playing, 3);  // the sting is still sounding beside the new scene's two
}

// Paused, the effects hold (and go on from there afterwards) while the music plays on, and a
// click of the pause window still sounds.
TEST(PlatformAudio, PauseHoldsEffectsNotMusic) {
  ScopedAudioDriver driver("dummy");
  sw::MixerAudio audio(kRecipes, [](const std::string&) {});
  if (!audio.deviceOpen()) GTEST_SKIP() << "no audio device here";
  Source breath("monster_breath", true), music("music_title", true), click("ui_click");
  music.s.music = true;
  audio.play(breath.s);
  audio.play(music.s);
  // Channels whose clip sounds now, and those holding a clip paused.
  auto count = [](bool pausedOnes) {
    int n = 0;
    for (int channel = 0; channel < 8; ++channel)
      n += Mix_Playing(channel) != 0 && (Mix_Paused(channel) != 0) == pausedOnes;
    return n;
  };
  audio.pauseEffects(true);
  EXPECT_EQ(count(true), 1);   // the breath
  EXPECT_EQ(count(false), 1);  // the music
  audio.play(click.s);
  EXPECT_EQ(count(false), 2);  // the music and the click
  audio.pauseEffects(false);
  EXPECT_EQ(count(false), 3);
  EXPECT_EQ(count(true), 0);
  audio.stopAll();
}

TEST(PlatformAudio, NoDeviceMeansSilenceAndOneLogLine) {
  ScopedAudioDriver driver("no_such_driver");
  std::vector<std::string> log;
  sw::MixerAudio audio(kRecipes, [&](const std::string& line) { log.push_back(line); });
  EXPECT_FALSE(audio.deviceOpen());
  Source step("footstep");
  audio.play(step.s);
  audio.setListenerVolume(0.5f);
  EXPECT_FALSE(audio.isPlaying(step.s));
  EXPECT_TRUE(audio.hasClip("footstep"));
  EXPECT_FALSE(audio.hasClip("no_such_clip"));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("silent"), std::string::npos);
}

}  // namespace
