// Until the window exists, play runs the first scene headless for a few seconds and says so.
#include <iostream>

#include "app/play.h"
#include "app/play_session.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "flow/store_links.h"

#if !defined(STAIRWELL_HAS_PLATFORM) && !defined(STAIRWELL_FRONT_MODULE)
namespace sw {

int playGame(const PlayOptions& options) {
  auto path = defaultPreferencePath();
  // With no place for a preference file the game still runs, on preferences that live in memory.
  auto prefs = path.empty() ? makeMemoryPreferences()
                            : openPreferenceFile(
                                  path, [](const std::string& line, bool) { std::cerr << line << '\n'; });
  std::string problem;
  PlaySession session(options, problem);
  if (!problem.empty()) {
    std::cerr << "stairwell: " << problem << '\n';
    return 1;
  }
  EngineSetup setup;
  setup.seed = options.seed;
  // Must come before the engine is made, since the engine receives the recorder and the trace
  // through setup.
  session.prepare(setup);
  setup.linkHosts = {std::string(store_links::kStoreHost)};
  setup.scenesDir = options.scenesDir;
  setup.assetsDir = options.assetsDir;
  setup.prefs = prefs.get();
  setup.logOutput = [verbose = options.verbose](const std::string& line, bool isError) {
    if (printsLogLine(line, isError, verbose)) std::cerr << (isError ? "error: " : "") << line << '\n';
  };
  // Declared after prefs and session, whose plain pointers setup carries, so that the engine is
  // destroyed before them.
  Engine engine(setup);
  if (auto error = engine.readBuildList()) {
    std::cerr << *error << '\n';
    return 1;
  }
  // False leaves "ad simulate" out of the recording.
  auto start = session.start(engine, options.stage, false);
  if (auto* why = std::get_if<std::string>(&start)) {
    std::cerr << "stairwell: " << *why << '\n';
    return 1;
  }
  std::cout << "stairwell: no window in this build; ran scene " << std::get<int>(start)
            << " headless for 3 seconds\n";
  // 180 steps of 1/60 second make 3 seconds of game time; nothing here waits for the clock, so the
  // real time may differ. A quit request ends the loop sooner.
  for (int i = 0; i < 180 && !engine.quitRequested(); ++i) engine.frame(1.0 / 60.0);
  session.finish();
  return 0;
}

}  // namespace sw
#endif
