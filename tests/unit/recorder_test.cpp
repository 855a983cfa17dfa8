// Recordings of played games: what the recorder writes and when, a game driven through the
// engine's input replayed by the runner to the same trace, and recordings cut short.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "core/read_file.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/recorder.h"
#include "engine/scene.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

const fs::path kSource = STAIRWELL_SOURCE_DIR;

std::string readFile(const fs::path& file) {
  auto read = sw::readBoundedFile(file, 64u << 20);
  return read ? read.value() : std::string();
}

struct TempFile {
  fs::path path =
      fs::temp_directory_path() / ("stairwell-recording-" + std::to_string(::getpid()) + "-" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
  ~TempFile() { fs::remove(path); }
};

// Seconds of play in a recording's text: its frame lengths times its frames.
double recordedSeconds(const std::string& text) {
  std::istringstream lines(text);
  std::string word;
  double dt = 1.0 / 60.0, total = 0;
  while (lines >> word) {
    if (word == "dt") lines >> dt;
    if (word == "frames") {
      long n = 0;
      lines >> n;
      total += dt * double(n);
    }
    std::getline(lines, word);
  }
  return total;
}

TEST(Recorder, WritesTheStartFramesGroupedAndInputBetweenThem) {
  TempFile file;
  sw::Recorder recorder;
  ASSERT_FALSE(recorder.writeTo(file.path));
  recorder.begin(3, {{"Stage", 2}, {"with space", 1}});
  recorder.command("load 1");
  for (int i = 0; i < 3; ++i) recorder.frame(1.0 / 60.0);
  recorder.command("down");
  recorder.frame(0.02);
  recorder.frame(0.02);
  recorder.frame(1.0 / 60.0);
  recorder.flush();
  EXPECT_EQ(readFile(file.path),
            "# stairwell recording\n"
            "seed 3\n"
            "pref Stage 2\n"
            "# preference \"with space\" left out: its key is no command word\n"
            "load 1\n"
            "frames 3\n"
            "down\n"
            "dt 0.02\n"
            "frames 2\n"
            "dt 0.016666666666666666\n"
            "frames 1\n");
}

TEST(Recorder, AKillLosesAtMostTheLastSecondAndNeverHalfALine) {
  TempFile file;
  sw::Recorder recorder;
  ASSERT_FALSE(recorder.writeTo(file.path));
  recorder.begin(1, {});
  double played = 0;
  for (int i = 0; i < 400; ++i) {
    double dt = (i % 7 == 0) ? 1.0 / 15.0 : 1.0 / 60.0 + 0.0001 * (i % 5);
    if (i % 11 == 0) recorder.command("pointer 10 20");
    recorder.frame(dt);
    played += dt;
    const std::string written = readFile(file.path);  // all that a kill right now would leave
    ASSERT_EQ(written.back(), '\n');
    ASSERT_LT(played - recordedSeconds(written), sw::Recorder::kWriteEverySeconds) << "after frame " << i;
  }
}

class SilentTrace : public sw::TraceSink {
 public:
  void event(int frame, const std::string& line) override { out << frame << ' ' << line << '\n'; }
  std::ostringstream out;
};

sw::Vec2 centreOnScreen(sw::Engine& engine, const std::string& path) {
  auto found = engine.scene()->findPath(path);
  if (found.size() != 1) throw std::runtime_error("no single object " + path);
  sw::Box b = found.front()->component<sw::Rect>().screenBox();
  return {(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2};
}

// The apartment played through the engine's input, as the window feeds it (frame times that
// wander, the pointer at whole pixels, a held key, an on-screen button held), then replayed.
TEST(Recorder, AGameDrivenThroughTheEngineInputReplaysToTheSameTrace) {
  TempFile file;
  auto prefs = sw::makeMemoryPreferences();
  prefs->setInt("Max_Stage", 5);
  SilentTrace trace;
  sw::Recorder recorder;
  ASSERT_FALSE(recorder.writeTo(file.path));
  recorder.keepInMemory();
  recorder.saveFolder = file.path.string() + ".saved";
  sw::EngineSetup setup;
  setup.scenesDir = kSource / "scenes";
  setup.assetsDir = kSource / "assets";
  setup.prefs = prefs.get();
  setup.trace = &trace;
  setup.recorder = &recorder;
  {
    sw::Engine engine(setup);  // seeded from the clock, as a player's game is
    ASSERT_FALSE(engine.readBuildList());
    recorder.begin(engine.seed(), prefs->entries());
    recorder.command("load 3");
    ASSERT_FALSE(engine.loadSceneNow(3));
    int frame = 0;
    auto run = [&](int frames) {
      for (int i = 0; i < frames; ++i, ++frame) engine.frame(1.0 / 60.0 + 0.0003 * std::sin(frame));
    };
    // A click at a rect's centre, at the whole pixel the window would report.
    auto click = [&](const std::string& path) {
      sw::Vec2 at = centreOnScreen(engine, path);
      engine.input().pointerMove({std::round(at.x), std::round(at.y)});
      engine.input().pointerDown();
      engine.input().pointerUp();
    };
    run(30);
    click("StageUI/Tutorial/Close");
    run(5);
    engine.input().key("right", true);
    run(90);
    engine.input().key("right", false);
    run(5);
    engine.input().pointerMove({100, 1183});
    engine.input().pointerDown();
    run(40);
    engine.input().pointerUp();
    run(10);
    // The options window's "save a recording", by the back key and a click.
    engine.input().key("back", true);
    engine.input().key("back", false);
    run(3);
    click("UI/Options/Image/SaveRecording");
    run(4);
  }
  recorder.flush();
  sw::RunOptions options;
  options.scenesDir = kSource / "scenes";
  options.assetsDir = kSource / "assets";
  options.seed = 999;  // the recording's own seed wins
  std::ostringstream replayed, err;
  ASSERT_EQ(sw::runCommandScript(readFile(file.path), options, replayed, err), sw::kRunOk) << err.str();
  EXPECT_EQ(replayed.str(), trace.out.str());
  EXPECT_NE(trace.out.str().find("active StageUI/Tutorial false"), std::string::npos) << "the tap missed";

  // The copy the player saved replays the game up to its saving, which ends as it did.
  std::vector<fs::path> saved;
  for (auto& entry : fs::directory_iterator(recorder.saveFolder)) saved.push_back(entry.path());
  ASSERT_EQ(saved.size(), 1u);
  const std::string savedLine =
      "text UI/Options/Image/SaveRecording/Result 기록을 저장했다:\\n" + saved[0].string();
  const size_t end = trace.out.str().find(savedLine);
  ASSERT_NE(end, std::string::npos) << trace.out.str();
  std::ostringstream copyReplayed;
  ASSERT_EQ(sw::runCommandScript(readFile(saved[0]), options, copyReplayed, err), sw::kRunOk) << err.str();
  EXPECT_EQ(copyReplayed.str(), trace.out.str().substr(0, trace.out.str().find('\n', end) + 1));
  fs::remove_all(recorder.saveFolder);
}

// Recordings end where the game stopped writing: a cut line or unwritten bytes end the replay
// with a notice; the same in a script that is no recording is a mistake, or its last line.
TEST(Recorder, ACutRecordingReplaysItsWholeLines) {
  const std::string start = "# stairwell recording\nload 0\nframes 2\nget Note active\nframes 3\n";
  struct Case {
    std::string script;
    int code;
    std::string lastTrace;
    std::string notice;
  };
  const Case cases[] = {
      {start + "get Note act", sw::kRunOk, "2 get Note active = true\n",
       "stairwell run: the recording stops in the middle of line 6; replayed its 5 whole lines\n"},
      {start + "get Note active\n" + std::string(40, '\0'), sw::kRunOk, "5 get Note active = true\n",
       "stairwell run: the recording ends in unwritten bytes after line 6; replayed its 6 whole lines\n"},
      {start + "frames 1\nget No\0\0\0"s, sw::kRunOk, "2 get Note active = true\n",
       "stairwell run: the recording stops in the middle of line 7; replayed its 6 whole lines\n"},
      {start + "get Note actve\n", sw::kRunBadInput, "2 get Note active = true\n", ""},
      {"load 0\nframes 2\nget Note active", sw::kRunOk, "2 get Note active = true\n", ""},
  };
  for (const Case& c : cases) {
    sw::RunOptions options;
    options.scenesDir = kSource / "tests/scenarios/engine/sample";
    options.assetsDir = kSource / "assets";
    std::ostringstream out, err;
    EXPECT_EQ(sw::runCommandScript(c.script, options, out, err), c.code) << c.script;
    const std::string trace = out.str();
    EXPECT_TRUE(trace.size() >= c.lastTrace.size() &&
                trace.compare(trace.size() - c.lastTrace.size(), c.lastTrace.size(), c.lastTrace) == 0)
        << c.script << "\n"
        << trace;
    if (c.code == sw::kRunOk) {
      EXPECT_EQ(err.str(), c.notice) << c.script;
    }
  }
}

}  // namespace
