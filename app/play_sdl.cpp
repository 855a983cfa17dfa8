// `stairwell play` in a window.
#include <iostream>

#include "ads/ad_service.h"
#include "app/play.h"
#include "engine/engine.h"
#include "engine/preferences.h"

#ifdef STAIRWELL_HAS_PLATFORM
#include "app/advert_bridge.h"
#include "app/front_end.h"
#include "app/play_session.h"
#include "flow/store_links.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/gl_probe.h"
#include "platform/offscreen.h"
#include "platform/window.h"

namespace sw {

namespace {

// Also handed as it is to openPreferenceFile, so its parameters must keep fitting that callback.
void printLog(const std::string& line, bool isError) {
  std::cerr << (isError ? "error: " : "") << line << '\n';
}

}  // namespace

// Builds the parts in the order they need each other: fonts before the window that draws with
// them, preferences before the window whose mode they may decide, and the device, audio and advert
// before the engine that is given them. Locals go in reverse order, so the engine is destroyed
// before everything its setup points to.
int playInWindow(const PlayOptions& options) {
  std::string error;
  FontSet* fonts = sharedFonts(error);
  if (!fonts) {
    std::cerr << "stairwell: " << error << '\n';
    return 1;
  }
  auto path = defaultPreferencePath();
  auto prefs = path.empty() ? makeMemoryPreferences() : openPreferenceFile(path, printLog);
  auto log = [](const std::string& line) { printLog(line, false); };
  DesktopDevice device(log);
  // The command line decides for this run; otherwise the window opens as the player last chose.
  const bool sizeGiven = options.fullscreen || options.windowWidth > 0;
  // "--window 800x600" opens a window even if the player last chose full screen, and
  // "--fullscreen" wins when both are given. The stored choice counts only when neither is.
  const bool fullscreen = sizeGiven ? options.fullscreen : PlayerSettings::read(*prefs).fullscreen;
  WindowOptions windowOptions{{options.windowWidth, options.windowHeight}, fullscreen};
  if (options.renderer == "software") windowOptions.renderer = RendererChoice::Software;
  if (options.renderer == "accelerated") windowOptions.renderer = RendererChoice::Accelerated;
  // A renderer named on the command line skips chooseRenderer; it is asked only while the choice
  // is still Auto.
  if (windowOptions.renderer == RendererChoice::Auto) windowOptions.renderer = chooseRenderer();
  GameWindow window(windowOptions, *fonts, error);
  if (!window.ok()) {
    std::cerr << "stairwell: " << error << '\n';
    return 1;
  }
  log("drawing with the " + window.rendererName() + " renderer");
  window.setIcon((options.assetsDir / "icons" / "stairwell.svg").string());
  MixerAudio audio((options.assetsDir / "sounds").string(), log);
  AdvertBridge advert;  // made before the engine, so that it outlives the engine's service
  // This is the same string that sharedFonts and GameWindow were given, so the test below relies
  // on it still being empty after they succeed.
  PlaySession session(options, error);
  if (!error.empty()) {
    std::cerr << "stairwell: " << error << '\n';
    return 1;
  }
  EngineSetup setup;
  setup.seed = options.seed;
  session.prepare(setup);
  setup.linkHosts = {std::string(store_links::kStoreHost)};
  setup.scenesDir = options.scenesDir;
  setup.assetsDir = options.assetsDir;
  setup.prefs = prefs.get();
  setup.device = &device;
  setup.audio = &audio;
  setup.logOutput = [verbose = options.verbose](const std::string& line, bool isError) {
    if (printsLogLine(line, isError, verbose)) printLog(line, isError);
  };
  Engine engine(setup);
  if (sizeGiven) device.setFullscreen(options.fullscreen);  // over the stored setting, not stored
  ads::AdService::of(engine).setPresenter(&advert);         // before the first scene asks for adverts
  if (auto problem = engine.readBuildList()) {
    std::cerr << "stairwell: " << *problem << '\n';
    return 1;
  }
  // True writes "ad simulate" into the recording ahead of its load line. The scene is loaded
  // before the window's loop starts, so a wrong stage number ends the program here with a message.
  auto start = session.start(engine, options.stage, true);
  if (auto* why = std::get_if<std::string>(&start)) {
    std::cerr << "stairwell: " << *why << '\n';
    return 1;
  }
  // One object does both jobs: the advert service presents through it, and the window draws it
  // over the game.
  window.setOverlay(&advert);
  window.run(engine, device, &audio);
  session.finish();
  return 0;
}

// Linked straight into a program that has the platform (the tests, the benchmarks).
#ifndef STAIRWELL_FRONT_MODULE
int playGame(const PlayOptions& options) { return playInWindow(options); }
#endif

}  // namespace sw
#endif
