// Links go to xdg-open as one argument, without a shell, and only plain web addresses do.
#include <sys/stat.h>
#include <sys/wait.h>

#include <sstream>

#include "platform/device.h"
#include "tests/unit/platform_fixture.h"

namespace {

using sw::test::TempDir;

// A file that cannot be opened reads as an empty string, so a missing one fails the caller's
// comparison instead of throwing.
std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A stand-in xdg-open first on PATH that writes down the arguments it got.
class FakeOpener {
 public:
  // A std::string must not be built from a null pointer, so an unset PATH becomes empty text.
  FakeOpener() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    // The script finds its output from its own path, so got lands beside bin in the temp dir.
    dir_.write("bin/xdg-open", "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/../got\"\n");
    chmod((dir_.path() / "bin/xdg-open").c_str(), 0755);
    // The old PATH stays behind the fake bin because the script still calls dirname.
    setenv("PATH", ((dir_.path() / "bin").string() + ":" + oldPath_).c_str(), 1);
  }
  ~FakeOpener() { setenv("PATH", oldPath_.c_str(), 1); }
  std::filesystem::path got() const { return dir_.path() / "got"; }
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
  std::string oldPath_;
};

TEST(PlatformDevice, OpensWebAddressesAsOneArgumentWithoutAShell) {
  FakeOpener opener;
  for (std::string address :
       {"https://example.com/store?id=1&x=2", "http://example.com/a%20b?q=%24HOME#top"}) {
    // Without this, the second address could be compared with what the first one left behind.
    std::filesystem::remove(opener.got());
    std::string error;
    int pid = sw::spawnLinkOpener(address, error);
    ASSERT_GT(pid, 0) << error;
    int status = 0;
    // The child writes got, so it must have ended before the file is read.
    waitpid(pid, &status, 0);
    // A shell would have cut the first address at its &, and splitting it would change the leading
    // count of 1.
    EXPECT_EQ(readAll(opener.got()), "1|" + address);
    EXPECT_FALSE(std::filesystem::exists(opener.dir().path() / "owned"));
  }
}

TEST(PlatformDevice, RefusesEverythingElseBeforeStartingAnything) {
  FakeOpener opener;
  for (std::string address :
       {"file:///etc/passwd", "javascript:alert(1)", "https://exa mple.com", "http://a\nb", "--help", "",
        "ftp://example.com", "https://example.com/`id`", "http://example.com/$(touch%20owned);id",
        "https://user@example.com/", "https://example.com:8080/", "https://exämple.com/",
        "https://example.com/a|b"}) {
    std::string error;
    EXPECT_EQ(sw::spawnLinkOpener(address, error), -1) << address;
    EXPECT_FALSE(error.empty());
  }
  std::vector<std::string> log;
  sw::DesktopDevice device([&](const std::string& line) { log.push_back(line); });
  device.openLink("file:///etc/passwd");
  // The refusal reaches the log callback as exactly one line.
  EXPECT_EQ(log.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(opener.got()));
}

TEST(PlatformDevice, ResolutionRequestsAreRecordedNotApplied) {
  sw::DesktopDevice device([](const std::string&) {});
  device.setResolution(720, 1280, true);
  device.setResolution(1080, 1920, true);
  ASSERT_EQ(device.resolutionRequests().size(), 2u);
  // Requests keep their call order, so index 1 is the second call.
  EXPECT_EQ(device.resolutionRequests()[1], (sw::layout::Size{1080, 1920}));
}

}  // namespace

TEST(Links, OnlyTheGamesOwnHostsAreOpened) {
  const std::vector<std::string> store{"stairwell.example"};
  struct Case {
    const char* address;
    bool opened;
  } cases[] = {
      {"https://stairwell.example/store", true},
      {"https://STAIRWELL.example/store/games", true},
      {"http://stairwell.example", true},
      {"https://stairwell.example.evil.test/store", false},
      {"https://localhost/store", false},
      {"https://127.0.0.1/store", false},
      {"https://evil.test/?next=stairwell.example", false},
      {"https://stairwell.example@evil.test/", false},
      {"https://stairwell.example/store;rm", false},
  };
  // The whole host must match, ignoring case: a longer name that begins with it, or the host
  // inside a query or before an @, does not count. The last case has the right host and is refused
  // for its semicolon.
  for (const Case& c : cases) EXPECT_EQ(sw::isSafeLink(c.address, store), c.opened) << c.address;
  EXPECT_FALSE(sw::isSafeLink("https://stairwell.example/store", {})) << "no host is allowed by default";
}
