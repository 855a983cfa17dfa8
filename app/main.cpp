// stairwell [play] [--stage N] [--window WxH | --fullscreen] [--renderer software|accelerated]
//                 [--verbose] [--seed N] [--record FILE] [--trace FILE]
// stairwell run [--scenes DIR] [--prefs FILE] [--seed N] [--dt S] SCRIPT|-
// stairwell check [--scenes DIR]
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/checker.h"
#include "app/install_paths.h"
#include "app/play.h"
#include "app/runner.h"
#include "core/read_file.h"
#include "os/data_dir.h"

namespace {

// Long enough for a recording of hours of play; a bigger script is not one of ours.
constexpr std::size_t kMaxScriptBytes = 256 * 1024 * 1024;

int usage() {
  std::cerr << "usage: stairwell [play] [--stage N] [--window WxH | --fullscreen] [--renderer "
               "software|accelerated] [--verbose]\n"
               "                        [--seed N] [--record FILE] [--trace FILE]\n"
               "       stairwell run [--scenes DIR] [--prefs FILE] [--seed N] [--dt S] SCRIPT|-\n"
               "       stairwell check [--scenes DIR]\n";
  return sw::kRunBadInput;
}

template <class T>
bool parseValue(const std::string& text, T& out) {
  // The whole text must be the number: "12x" stops at the x and is refused, as are an empty text,
  // a leading space or plus sign, and a number too big for T. By then "12x" has already put 12
  // into OUT, so a caller must not use OUT after false.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// "games/scenes" gives "games/assets" when that is a directory; otherwise the assets folder of the
// working folder is used.
std::filesystem::path assetsBeside(const std::filesystem::path& scenesDir) {
  auto candidate = scenesDir.parent_path() / "assets";
  return std::filesystem::is_directory(candidate) ? candidate : std::filesystem::path("assets");
}

// Reads the options and then the whole script before anything runs, so a bad option or an
// unreadable file ends with kRunBadInput and no command carried out.
int runMain(const std::vector<std::string>& args) {
  sw::RunOptions options;
  options.scenesDir = sw::dataFolder() / "scenes";
  std::string script;
  bool assetsGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the option's value, so the loop does not read that value as an option of its
    // own; null when the option is the last word.
    auto next = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (a == "--scenes") {
      auto v = next();
      if (!v) return usage();
      options.scenesDir = *v;
    } else if (a == "--assets") {
      auto v = next();
      if (!v) return usage();
      options.assetsDir = *v;
      assetsGiven = true;
    } else if (a == "--prefs") {
      auto v = next();
      if (!v) return usage();
      options.prefsFile = *v;
    } else if (a == "--seed") {
      auto v = next();
      unsigned seed = 0;
      if (!v || !parseValue(*v, seed)) return usage();
      options.seed = seed;
    } else if (a == "--dt") {
      auto v = next();
      double dt = 0;
      // Written as "not inside the range" because from_chars accepts "nan", and NaN fails both
      // comparisons; "dt < 0 || dt > 10" would let it through.
      if (!v || !parseValue(*v, dt) || !(dt >= 0 && dt <= 10)) return usage();  // as the runner's dt
      options.frameSeconds = dt;
    } else if (script.empty() && (a == "-" || a[0] != '-')) {
      // The first word without a dash is the script, before or after the options; a second one
      // ends in usage. An empty word also comes here, leaves script empty and is refused after the
      // loop.
      script = a;
    } else {
      return usage();
    }
  }
  if (script.empty()) return usage();
  // Waits until the loop is over because --scenes may stand anywhere on the line; an explicit
  // --assets wins in either order.
  if (!assetsGiven) options.assetsDir = assetsBeside(options.scenesDir);
  std::stringstream text;
  if (script == "-") {
    text << std::cin.rdbuf();
  } else {
    auto read = sw::readBoundedFile(script, kMaxScriptBytes);
    if (!read) {
      std::cerr << "stairwell run: " << read.problem().text() << '\n';
      return sw::kRunBadInput;
    }
    text << read.value();
  }
  return sw::runCommandScript(text.str(), options, std::cout, std::cerr);
}

int checkMain(const std::vector<std::string>& args) {
  std::filesystem::path scenes = sw::dataFolder() / "scenes";
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--scenes" && i + 1 < args.size())
      scenes = args[++i];
    else
      return usage();
  }
  return sw::runCheck(scenes, assetsBeside(scenes), std::cout);
}

int playMain(const std::vector<std::string>& args) {
  sw::PlayOptions options;
  options.scenesDir = sw::dataFolder() / "scenes";
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--stage" && i + 1 < args.size()) {
      // Only the form of the number is checked here. Whether such a stage exists is known once the
      // build list is read, and sceneForStage answers that.
      if (!parseValue(args[++i], options.stage)) return usage();
    } else if (a == "--window" && i + 1 < args.size()) {
      const std::string& size = args[++i];
      auto x = size.find('x');
      // "1280x720" splits at the first x into 1280 and 720; "1280x720x2" leaves "720x2", which
      // parseValue refuses. Zero is refused too, since in PlayOptions it means that no size was
      // given.
      if (x == std::string::npos || !parseValue(size.substr(0, x), options.windowWidth) ||
          !parseValue(size.substr(x + 1), options.windowHeight) || options.windowWidth <= 0 ||
          options.windowHeight <= 0)
        return usage();
    } else if (a == "--fullscreen") {
      options.fullscreen = true;
    } else if (a == "--renderer" && i + 1 < args.size()) {
      options.renderer = args[++i];
      if (options.renderer != "software" && options.renderer != "accelerated") return usage();
    } else if (a == "--verbose") {
      options.verbose = true;
    } else if (a == "--scenes" && i + 1 < args.size()) {
      options.scenesDir = args[++i];
    } else if (a == "--record" && i + 1 < args.size()) {
      options.recordFile = args[++i];
    } else if (a == "--trace" && i + 1 < args.size()) {
      options.traceFile = args[++i];
    } else if (a == "--seed" && i + 1 < args.size()) {
      unsigned seed = 0;
      if (!parseValue(args[++i], seed)) return usage();
      options.seed = seed;
    } else {
      return usage();
    }
  }
  options.assetsDir = assetsBeside(options.scenesDir);
  // Without a user data folder recordingsDir stays empty.
  if (auto data = sw::userDataDir(); !data.empty()) options.recordingsDir = data / "recordings";
  return sw::playGame(options);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return playMain({});
  std::string command = args[0];
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "run") return runMain(rest);
  if (command == "check") return checkMain(rest);
  if (command == "play") return playMain(rest);
  // An option in first place means play without the word, so all of args goes on, not rest:
  // "--stage 3" would otherwise lose its "--stage".
  if (command[0] == '-') return playMain(args);
  return usage();
}
