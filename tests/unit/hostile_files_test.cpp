// Outside files that are not what they claim: a folder, a FIFO, a device behind a symlink, a
// file past its cap. Each is refused unread (or read no further than the cap) with a clear
// problem, wherever the game reads one: an include, the build list, a scene, a script.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/runner.h"
#include "core/read_file.h"
#include "engine/assets.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene_loader.h"

namespace fs = std::filesystem;

namespace {

class HostileFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("stairwell-hostile-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left; mkfifo() would fail on a
    // name that exists.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "folder");
    std::ofstream(dir_ / "small.json") << R"({"objects": []})";
    // 5000 bytes, to be past the limit of 4096 that the first test sets.
    std::ofstream(dir_ / "big.json") << std::string(5000, ' ');
    // Checked, because without the FIFO the later cases would meet a missing file and test
    // something else.
    ASSERT_EQ(mkfifo((dir_ / "fifo.json").c_str(), 0600), 0);
    // The device yields zero bytes without end. The link itself has a harmless name, so the reader
    // has to look at what it points to.
    fs::create_symlink("/dev/zero", dir_ / "zero.json");
  }
  // Removing the folder deletes the symlinks in it and not what they point to.
  void TearDown() override { fs::remove_all(dir_); }
  // A headless engine whose scenes folder is the test's own.
  std::unique_ptr<sw::Engine> engineOnTheFolder() {
    sw::EngineSetup setup;
    setup.scenesDir = dir_;
    // The engine gets a bare pointer and the fixture keeps ownership. The engines are local to the
    // test bodies, so they are gone before prefs_ is.
    setup.prefs = prefs_.get();
    return std::make_unique<sw::Engine>(setup);
  }
  fs::path dir_;
  std::unique_ptr<sw::PreferenceStore> prefs_ = sw::makeMemoryPreferences();
};

TEST_F(HostileFiles, OnlyRegularFilesWithinTheCapAreRead) {
  struct Case {
    const char* file;
    const char* problem;  // empty: read
  } cases[] = {
      {"small.json", ""},
      {"big.json", "file larger than 4096 bytes"},
      {"folder", "is a folder, not a file"},
      {"fifo.json", "is not a regular file"},  // would block for ever if opened to read
      {"zero.json", "is not a regular file"},  // would never end
      {"missing.json", "cannot read the file"},
  };
  for (const Case& c : cases) {
    // The limit lies between the 15 bytes of small.json and the 5000 of big.json.
    auto read = sw::readBoundedFile(dir_ / c.file, 4096);
    if (c.problem[0] == '\0') {
      ASSERT_TRUE(read) << c.file << ": " << read.problem().text();
      EXPECT_EQ(read.value(), R"({"objects": []})");
      continue;
    }
    ASSERT_FALSE(read) << c.file;
    // The problem names the full path that was asked for, not just the file's own name.
    EXPECT_EQ(read.problem().where, (dir_ / c.file).string());
    // A search backwards from position 0 can match only at the start, so this compares the
    // beginning and leaves the rest of the wording free.
    EXPECT_EQ(read.problem().what.rfind(c.problem, 0), 0u) << c.file << ": " << read.problem().what;
  }
}

TEST_F(HostileFiles, AnIncludeOrABuildListThatIsNoFileIsALoadError) {
  auto running = engineOnTheFolder();
  sw::Engine& engine = *running;
  for (const char* include : {"folder", "fifo.json", "zero.json"}) {
    auto result = sw::loadSceneText(
        engine, std::string(R"({"objects": [{"include": ")") + include + R"("}]})", "stage.json", 0, "stage");
    ASSERT_FALSE(result.errors.empty()) << include;
    // The place is the file that includes and the index of the entry in it; the entry holds no
    // name that could be given instead.
    EXPECT_NE(result.errors.front().find("stage.json: object 0: cannot read"), std::string::npos)
        << result.errors.front();
  }
  fs::create_directories(dir_ / "build.json");  // a folder where the build list should be
  auto problem = engine.readBuildList();
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("is a folder"), std::string::npos) << *problem;
}

TEST_F(HostileFiles, TheRunnerRefusesAScriptThatIsNoFile) {
  const char* given = std::getenv("STAIRWELL");
  // Without the environment variable the program is looked for in the folder of the running test
  // binary, which /proc/self/exe points to on Linux.
  const fs::path program =
      given && *given ? fs::path(given) : fs::read_symlink("/proc/self/exe").parent_path() / "stairwell";
  if (!fs::is_regular_file(program)) GTEST_SKIP() << "no stairwell program beside the tests";
  for (const char* script : {"folder", "fifo.json"}) {
    // The output is thrown away, as only the exit code counts. A runner that opened the FIFO would
    // wait for a writer and hang this test.
    const std::string command = program.string() + " run " + (dir_ / script).string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << script;
    EXPECT_EQ(WEXITSTATUS(status), 2) << script;
  }
}

TEST_F(HostileFiles, AFailedSaveIsAnErrorLineAndSaidOnStandardError) {
  const char* given = std::getenv("STAIRWELL");
  const fs::path program =
      given && *given ? fs::path(given) : fs::read_symlink("/proc/self/exe").parent_path() / "stairwell";
  if (!fs::is_regular_file(program)) GTEST_SKIP() << "no stairwell program beside the tests";
  // The preference file's folder would have to be made where a file lies: every save fails.
  std::ofstream(dir_ / "script.txt") << "load 3\nframes 2\n";
  // The script loads index 3, so this folder's build list has to hold at least four scenes.
  const fs::path scenes = fs::path(STAIRWELL_SOURCE_DIR) / "tests/scenarios/flow/progress_files";
  const std::string command = program.string() + " run --scenes " + scenes.string() + " --prefs " +
                              (dir_ / "small.json" / "prefs.json").string() + " " +
                              (dir_ / "script.txt").string() + " >" + (dir_ / "out.txt").string() + " 2>" +
                              (dir_ / "err.txt").string();
  // The exit code must be 0 although saving fails: the failure is reported, but the run goes on to
  // its end.
  ASSERT_EQ(std::system(command.c_str()), 0);
  auto text = [&](const char* name) {
    std::ifstream in(dir_ / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The leading space stands for the one after the frame number, so this matches a trace line that
  // begins with "error". Standard error is searched without that word.
  EXPECT_NE(text("out.txt").find(" error cannot save preferences to "), std::string::npos) << text("out.txt");
  EXPECT_NE(text("err.txt").find("cannot save preferences to "), std::string::npos) << text("err.txt");
}

TEST_F(HostileFiles, AnAssetBehindASymlinkMustStayInsideItsFolder) {
  const fs::path assets = dir_ / "assets";
  fs::create_directories(assets / "sprites");
  std::ofstream(assets / "sprites/real.svg") << "<svg/>";
  std::ofstream(dir_ / "secret.svg") << "<svg/>";
  fs::create_symlink(dir_ / "secret.svg", assets / "sprites/out.svg");
  fs::create_symlink(assets / "sprites/real.svg", assets / "sprites/alias.svg");
  // Here the link is a folder in the middle of the path, so up/secret.svg ends in an ordinary
  // file. Looking only at the last part would miss that it lies outside.
  fs::create_symlink(dir_, assets / "up");
  // alias.svg is a link too but its target stays inside, so links as such are allowed. not_yet.svg
  // does not exist and still counts as inside: the question is where a path leads, not whether a
  // file is there.
  struct Case {
    const char* path;
    bool inside;
  } cases[] = {
      {"sprites/real.svg", true}, {"sprites/alias.svg", true}, {"sprites/not_yet.svg", true},
      {"sprites/out.svg", false}, {"up/secret.svg", false},
  };
  for (const Case& c : cases) EXPECT_EQ(sw::resolvesInside(assets, c.path), c.inside) << c.path;
  // Declared before the engine, which holds a bare pointer to it, so that it is destroyed after
  // the engine.
  auto prefs = sw::makeMemoryPreferences();
  sw::EngineSetup setup;
  setup.assetsDir = assets;
  setup.prefs = prefs.get();
  sw::Engine engine(setup);
  EXPECT_TRUE(engine.spriteExists("sprites/real.svg"));
  EXPECT_FALSE(engine.spriteExists("sprites/out.svg"))
      << "a symlink out of the assets folder is not followed";
}

// Texts past the cap: a load error with its place in a scene file, a bad command for `type`.
TEST_F(HostileFiles, ATextPastItsCapIsRefusedWithItsPlace) {
  auto running = engineOnTheFolder();
  sw::Engine& engine = *running;
  // One text exactly at the limit and one a single byte over it. The expected messages below spell
  // out 2048 and 2049, so a change of the constant has to be made there too.
  const std::string fits(sw::TextBase::kMaxTextBytes, 'a'), tooLong = fits + "b";
  for (const char* type : {"Text", "TextMesh", "InputField"}) {
    auto sceneWith = [&](const std::string& text) {
      return std::string(R"({"objects": [{"name": "Sign", "components": [{"type": ")") + type +
             R"(", "text": ")" + text + R"("}]}]})";
    };
    EXPECT_TRUE(sw::loadSceneText(engine, sceneWith(fits), "stage.json", 0, "stage").errors.empty()) << type;
    auto refused = sw::loadSceneText(engine, sceneWith(tooLong), "stage.json", 0, "stage");
    // Exactly one error: the text is the only thing wrong with the component, and it must not be
    // reported twice.
    ASSERT_EQ(refused.errors.size(), 1u) << type;
    const std::string& error = refused.errors.front();
    EXPECT_EQ(error, "stage.json: object Sign, component " + std::string(type) +
                         ", field text: a text of 2049 bytes; at most 2048 fit");
  }
  // The runner loads scenes by index from disk, so this part needs real files; build.json makes
  // the scene index 0 for the "load 0" below.
  std::ofstream(dir_ / "scene.json") << R"({"objects": [{"name": "UI", "components": [{"type": "Canvas"}],
    "children": [{"name": "Field", "components": [{"type": "Rect"}, {"type": "InputField"}]}]}]})";
  std::ofstream(dir_ / "build.json") << R"({"scenes": ["scene.json"]})";
  sw::RunOptions options;
  options.scenesDir = dir_;
  for (const auto& [text, code] : {std::pair{fits, sw::kRunOk}, {tooLong, sw::kRunBadInput}}) {
    std::ostringstream out, err;
    EXPECT_EQ(sw::runCommandScript("load 0\ntype UI/Field \"" + text + "\"\n", options, out, err), code);
    if (code == sw::kRunBadInput) {
      EXPECT_NE(err.str().find("line 2: UI/Field: a text of 2049 bytes"), std::string::npos) << err.str();
    }
  }
}

}  // namespace
