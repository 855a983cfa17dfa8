// The one list of the runner's commands beyond its own: each layer offers its handler, and only
// this file, at the top, knows them all.
#include "ads/ad_commands.h"
#include "app/runner.h"
#include "flow/sky_command.h"

#include "app/front_end.h"
#include "engine/engine.h"

namespace sw {

namespace {

#ifdef STAIRWELL_FRONT_MODULE
// The program's own `shot` draws through the front end module, loaded on first use.
std::optional<std::string> shotThroughFrontEnd(Engine& engine, const std::vector<std::string>& args) {
  std::string error;
  const FrontEnd* front = frontEnd(error);
  if (!front) return error;
  return front->shot(engine, args);
}
#endif

// `focus lost|gained`: the window loses or regains the keyboard focus.
std::optional<std::string> focusCommand(Engine& engine, const std::vector<std::string>& args) {
  if (args.size() != 1 || (args[0] != "lost" && args[0] != "gained")) return "usage: focus lost|gained";
  engine.setFocused(args[0] == "gained");
  return std::nullopt;
}

}  // namespace

const std::map<std::string, RunnerCommand>& runnerCommands() {
  static const std::map<std::string, RunnerCommand> commands = {
    {"ad", ads::runAdCommand},
    {"focus", focusCommand},
    {"sky", printSkyProperty},
#if defined(STAIRWELL_FRONT_MODULE)
    {"shot", shotThroughFrontEnd},
#elif defined(STAIRWELL_HAS_PLATFORM)
    {"shot", saveShotCommand},
#endif
  };
  return commands;
}

}  // namespace sw
