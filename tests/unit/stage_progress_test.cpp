// Stage progress across real game processes: `stairwell run --prefs FILE` started several times
// against one preference file, a damaged file, and processes killed while they record progress.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/preferences.h"
#include "tests/unit/game_process.h"

namespace sw {
namespace {

namespace fs = std::filesystem;
using namespace game_process;
using namespace std::chrono_literals;

// Each test gets a fresh temporary folder and judges the game from outside, by the trace it prints
// and by the JSON left in the preference file. Scripted runs go through the fixture's run(), which
// ties them to one shared file, so their order matters: each run starts from what the last one
// stored. The kill test instead starts processes itself, with a separate file per round, and hands
// each file to expectSoundFile once the process is gone.
const fs::path kScenes = fs::path(STAIRWELL_SOURCE_DIR) / "tests/scenarios/flow/progress_files";

// Throws on malformed text, so a broken file fails the calling test. Callers compare the whole
// object, so an unexpected extra key fails too.
nlohmann::json storedProgress(const fs::path& prefs) { return nlohmann::json::parse(readFile(prefs)); }

class StageProgressFile : public testing::Test {
 protected:
  void SetUp() override {
    auto found = gameProgram();
    // A skip in SetUp also keeps the test body from running, so no test starts a game with an
    // empty program path.
    if (!found) GTEST_SKIP() << "set STAIRWELL to the stairwell program";
    program = *found;
    // Nothing in the fixture creates the prefs subfolder; a test that plants a file there must
    // create it first.
    prefs = folder.path() / "prefs" / "preferences.json";
  }
  GameRun run(const std::string& script) { return runGame(program, kScenes, folder.path(), prefs, script); }

  TempFolder folder;
  fs::path program;
  fs::path prefs;
};

// The progress rules hold across separate processes: what one run stores, the next one reads.
TEST_F(StageProgressFile, ProgressCarriesOverBetweenRuns) {
  GameRun first = run("load 5\nload 7\nload 4\n");
  ASSERT_EQ(first.exitCode, 0) << first.trace;
  // Stage follows the last load, 4, while Max_Stage keeps the highest, 7.
  EXPECT_EQ(storedProgress(prefs), (nlohmann::json{{"Stage", 4}, {"Max_Stage", 7}}));

  GameRun second =
      run("load 2\nframes 1\nget Select Stage_Select_Sc.Clear_Stage\nget Covers/Cover4 active\n"
          "load 5\nget Progress Stage_Save_Sc.Max_Stage\n");
  ASSERT_EQ(second.exitCode, 0) << second.trace;
  EXPECT_TRUE(hasLine(second.trace, "get Select Stage_Select_Sc.Clear_Stage = 7")) << second.trace;
  EXPECT_TRUE(hasLine(second.trace, "active Covers/Cover4 false")) << second.trace;
  EXPECT_TRUE(hasLine(second.trace, "get Progress Stage_Save_Sc.Max_Stage = 7")) << second.trace;
  // The trace is searched as well as the file, since a lower value written and then corrected
  // would not show in the final record.
  EXPECT_FALSE(hasLine(second.trace, "pref Max_Stage 5")) << "replaying stage 5 lowered the highest index";
  EXPECT_EQ(storedProgress(prefs), (nlohmann::json{{"Stage", 5}, {"Max_Stage", 7}}));

  GameRun third = run("load 3\ncall Progress Stage_Save_Sc.is_save_reset\n");
  ASSERT_EQ(third.exitCode, 0) << third.trace;
  // The reset takes Max_Stage from 7 to 1 but leaves Stage at the 3 just loaded.
  EXPECT_EQ(storedProgress(prefs), (nlohmann::json{{"Stage", 3}, {"Max_Stage", 1}}));

  GameRun fourth = run("load 2\nframes 1\nget Covers/Cover0 active\n");
  EXPECT_TRUE(hasLine(fourth.trace, "get Covers/Cover0 active = true")) << fourth.trace;
}

// A damaged file is set aside with a log line; the game starts from no progress and the stage
// select still loads a stage, which is then recorded in a new, sound file.
TEST_F(StageProgressFile, DamagedFileLeavesStageSelectPlayable) {
  // Cut off inside a key, so it cannot parse, yet a readable 6 stands in it: the expected 0 and
  // the final 3 show that none of it was used.
  const std::string damaged = "{\"Stage\": 6, \"Max_Sta";
  fs::create_directories(prefs.parent_path());
  writeFile(prefs, damaged);

  GameRun game = run("load 2\nframes 1\nget Select Stage_Select_Sc.Clear_Stage\ntap UI/Stage3\nframes 1\n");
  ASSERT_EQ(game.exitCode, 0) << game.trace;
  EXPECT_NE(game.trace.find(" log "), std::string::npos) << "no log line about the damaged file\n"
                                                         << game.trace;
  EXPECT_TRUE(hasLine(game.trace, "get Select Stage_Select_Sc.Clear_Stage = 0")) << game.trace;
  EXPECT_FALSE(hasLine(game.trace, "active Covers/Cover0 false")) << game.trace;
  EXPECT_TRUE(hasLine(game.trace, "load 3 stage")) << game.trace;
  EXPECT_EQ(storedProgress(prefs), (nlohmann::json{{"Stage", 3}, {"Max_Stage", 3}}));

  bool setAside = false;
  for (const auto& entry : fs::directory_iterator(prefs.parent_path()))
    if (entry.path().filename().string().find(".damaged") != std::string::npos)
      setAside = readFile(entry.path()) == damaged;
  EXPECT_TRUE(setAside) << "the damaged bytes were not kept beside the new file";
}

// A long play session that records progress at every scene start: loads of every stage, replays
// and progress resets.
std::string busySession() {
  // 400 rounds of five loads give 2000 scene starts, meant to outlast the kill delay. Progress
  // resets come in rounds 0, 7, up to 399, so the highest index keeps falling to 1 and climbing
  // back to 7.
  std::string script;
  for (int round = 0; round < 400; ++round) {
    for (int stage = 3; stage <= 7; ++stage) script += "load " + std::to_string(stage) + "\n";
    script += "call Panel Stage_Clear_Sc.Reset_Stage\n";
    if (round % 7 == 0) script += "call Progress Stage_Save_Sc.is_save_reset\n";
  }
  return script;
}

// Whatever moment the process dies at, the file holds a whole, readable record.
void expectSoundFile(const fs::path& prefs) {
  if (!fs::exists(prefs)) return;  // killed before the first write landed
  const std::string bytes = readFile(prefs);
  // With exceptions off, bad input yields a discarded value, which is_object() rejects, so the
  // failure message can show the bytes.
  const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
  ASSERT_TRUE(json.is_object()) << "partial or broken file: " << bytes;
  std::string log;
  const auto store = openPreferenceFile(prefs, [&](const std::string& line, bool) { log += line + "\n"; });
  EXPECT_EQ(log, "") << "the store found the file damaged: " << bytes;
  EXPECT_TRUE(store->hasKey("Stage")) << bytes;
  // The session loads only stages 3 to 7, so any other number is a wrong record.
  EXPECT_GE(store->getInt("Stage"), 3) << bytes;
  EXPECT_LE(store->getInt("Stage"), 7) << bytes;
  // A record may lack Max_Stage, but not Stage. The lower bound is 1 because a reset stores that.
  if (store->hasKey("Max_Stage")) {
    EXPECT_GE(store->getInt("Max_Stage"), 1) << bytes;
    EXPECT_LE(store->getInt("Max_Stage"), 7) << bytes;
  }
}

TEST_F(StageProgressFile, KilledGameLeavesWholeFile) {
  constexpr int kRounds = 40;
  constexpr auto kStartTimeout = 10s;
  constexpr auto kKillWithin = 40ms;
  const fs::path script = folder.path() / "session.txt";
  writeFile(script, busySession());

  const unsigned seed = std::random_device{}();
  // Printed with any failure, so the same kill delays can be drawn again.
  SCOPED_TRACE("random seed " + std::to_string(seed));
  std::mt19937 random(seed);
  int killedMidSession = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // A new name each round makes the file's appearance a sign that this round's process has
    // written; a reused file would end the wait below at once.
    const fs::path roundPrefs = folder.path() / ("prefs-" + std::to_string(round) + ".json");
    const pid_t pid = startGame(program, kScenes, roundPrefs, script, folder.path() / "trace.txt");
    ASSERT_GT(pid, 0);
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (!fs::exists(roundPrefs) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(200us);
    // Spreads the kills over 0 to 40000 microseconds after the file appears, to hit different
    // points of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(
        std::uniform_int_distribution<long>(0, std::chrono::microseconds(kKillWithin).count())(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    // Waiting until the process has ended ensures it no longer writes while the file is checked.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // A session that finished by itself does not count; at least 21 of the 40 rounds must end by
    // the signal for the test to mean anything.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++killedMidSession;
    expectSoundFile(roundPrefs);
  }
  EXPECT_GT(killedMidSession, kRounds / 2) << "most sessions ended before they were killed";
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace sw
