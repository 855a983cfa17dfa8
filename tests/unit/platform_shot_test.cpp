// `stairwell run` with `shot FILE.png`: the real renderer writes the current frame, with the
// advert screen over it while an advert is on.
#include <SDL_image.h>

#include <unistd.h>

#include "platform/advert_layout.h"
#include "tests/unit/platform_fixture.h"

namespace {

using sw::test::near;
using sw::test::TempDir;

// The STAIRWELL variable names the program if set; otherwise it is looked for beside the running
// test binary, found through Linux's /proc.
std::filesystem::path stairwellProgram() {
  if (const char* path = std::getenv("STAIRWELL")) return path;
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stairwell";
}

int runScript(const TempDir& dir, const std::string& script) {
  dir.write("script.txt", script);
  // The quotes keep paths with spaces whole. Both output streams go to trace.txt in the test's
  // directory, away from the test's own output.
  std::string command = "'" + stairwellProgram().string() + "' run --scenes '" + dir.path().string() +
                        "/scenes' '" + dir.path().string() + "/script.txt' > '" + dir.path().string() +
                        "/trace.txt' 2>&1";
  int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code, so it has to be unpacked; a program
  // ended by a signal gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

sw::sdl::Surface readPng(const std::filesystem::path& file) {
  sw::sdl::Surface png(IMG_Load(file.c_str()));
  if (!png) {
    ADD_FAILURE() << IMG_GetError();
    return nullptr;
  }
  // Converts to one fixed pixel format, whatever the PNG was decoded to, before its pixels are
  // read; the loaded surface is freed on return.
  return sw::sdl::Surface(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Camera size 6.4 is half the view's height, so 12.8 units fill 1280 pixels, 100 to a unit. The
// box at (-1, -1) is therefore centred on pixel (360 - 100, 640 + 100) = (260, 740), and moved to
// (1, 1) it is at (460, 540).
void writeStage(const TempDir& dir) {
  dir.write("assets/red.svg", sw::test::squareSvg("#ff0000"));
  dir.write("scenes/build.json", R"({ "scenes": ["one.json"] })");
  dir.write("scenes/one.json", R"({ "objects": [
    { "name": "Camera", "position": [0, 0, -10], "components": [ { "type": "Camera", "size": 6.4 } ] },
    { "name": "Box", "position": [-1, -1], "components": [ { "type": "SpriteRenderer", "sprite": "red.svg" } ] },
    { "name": "Hints", "components": [ { "type": "HintAdsManager", "hint_Obj": "@Box", "hint_PopUp": "@Box" } ] } ] })");
}

TEST(PlatformShot, WritesThePortraitFrameAsPng) {
  TempDir dir;
  writeStage(dir);
  auto file = dir.path() / "frame.png";
  ASSERT_EQ(runScript(dir, "load 0\nframes 1\nplace Box 1 1\nshot " + file.string() + "\n"), 0);
  sw::sdl::Surface png(IMG_Load(file.c_str()));
  ASSERT_TRUE(png) << IMG_GetError();
  EXPECT_EQ(png->w, 720);
  EXPECT_EQ(png->h, 1280);
  sw::sdl::Surface argb(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  ASSERT_TRUE(argb);
  // The frame as it is when the command runs: the box has just been moved.
  EXPECT_TRUE(near(sw::pixelAt(*argb, 460, 540), 255, 0, 0));
  EXPECT_FALSE(near(sw::pixelAt(*argb, 260, 740), 255, 0, 0));
}

TEST(PlatformShot, RefusesAnythingButOnePngFile) {
  TempDir dir;
  writeStage(dir);
  // A wrong extension, no name at all and two names must each end the program with status 2.
  for (std::string args : {"frame.txt", "", "a.png b.png"}) {
    EXPECT_EQ(runScript(dir, "load 0\nshot " + args + "\n"), 2) << args;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "frame.txt"));
}

TEST(PlatformShot, DrawsTheAdvertOnScreenOverTheGame) {
  TempDir dir;
  writeStage(dir);
  auto during = dir.path() / "during.png", after = dir.path() / "after.png";
  // The first shot is taken with the advert up, the second one frame after it was skipped, so the
  // same pixels can be compared with and without it.
  ASSERT_EQ(
      runScript(dir, "load 0\nad second ready\ncall Hints HintAdsManager.ShowRewarded\nframes 1\nshot " +
                         during.string() + "\nad second skipped\nframes 1\nshot " + after.string() + "\n"),
      0);
  auto shown = readPng(during), gone = readPng(after);
  ASSERT_TRUE(shown && gone);
  const sw::Box& skip = sw::advert::kSkipButton;
  // One pixel in from the button's left edge, halfway down.
  int edgeX = int(skip.minX) + 1, edgeY = int((skip.minY + skip.maxY) / 2);
  EXPECT_TRUE(near(sw::pixelAt(*shown, 34, 42), 230, 194, 92)) << "the advert badge";
  EXPECT_TRUE(near(sw::pixelAt(*shown, edgeX, edgeY), 245, 242, 235)) << "the skip button";
  // The wide tolerance of 60 makes this stricter: a box that shows through only slightly dimmed
  // still counts as red and fails the test.
  EXPECT_FALSE(near(sw::pixelAt(*shown, 260, 740), 255, 0, 0, 60)) << "the box under the advert";
  EXPECT_TRUE(near(sw::pixelAt(*gone, 260, 740), 255, 0, 0));
  EXPECT_FALSE(near(sw::pixelAt(*gone, edgeX, edgeY), 245, 242, 235));
}

}  // namespace
