// The runner's `sky NAME` command: prints a float property of the running scene's sky material,
// as `sky NAME = VALUE` (`none` while nothing has written it).
#include "flow/sky_command.h"

#include "engine/codecs.h"
#include "engine/engine.h"

namespace sw {

std::optional<std::string> printSkyProperty(Engine& engine, const std::vector<std::string>& args) {
  if (args.size() != 1) return std::string("sky NAME");
  if (!engine.scene()) return std::string("no scene is loaded");
  auto value = engine.scene()->skyFloat(args[0]);
  engine.trace("sky " + args[0] + " = " + (value ? formatFloat(*value) : std::string("none")));
  return std::nullopt;
}

}  // namespace sw
