// The one list of the runner's commands beyond its own: each layer offers its handler, and only
// this file, at the top, knows them all.
#include "ads/ad_commands.h"
#include "app/runner.h"
#include "flow/sky_command.h"

#ifdef STAIRWELL_HAS_PLATFORM
#include "ads/ad_service.h"
#include "app/advert_bridge.h"
#include "platform/offscreen.h"
#endif

namespace sw {

namespace {

#ifdef STAIRWELL_HAS_PLATFORM
// `shot FILE.png`: the frame as the window would draw it, the advert on screen over the game.
std::optional<std::string> saveShotCommand(Engine& engine, const std::vector<std::string>& args) {
  if (args.size() != 1) return std::string("shot takes one file name: shot FILE.png");
  DrawExtras extras;
  extras.advert = advertFrameOf(ads::AdService::of(engine).onScreen());
  return saveShot(engine, args[0], extras);
}
#endif

}  // namespace

const std::map<std::string, RunnerCommand>& runnerCommands() {
  static const std::map<std::string, RunnerCommand> commands = {
      {"ad", ads::runAdCommand},
      {"sky", printSkyProperty},
#ifdef STAIRWELL_HAS_PLATFORM
      {"shot", saveShotCommand},
#endif
  };
  return commands;
}

}  // namespace sw
