/*
 * Loads the scenes of the build list one by one into an engine of its own and runs the stage
 * checks on each. checkStages() gathers the problems as lines of text, and runCheck() prints them
 * and turns them into an exit code.
 */
#include "app/checker.h"

#include <ostream>

#include "engine/checks.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"

namespace sw {

std::vector<std::string> checkStages(const std::filesystem::path& scenesDir,
                                     const std::filesystem::path& assetsDir,
                                     const std::set<std::string>& only) {
  auto prefs = makeMemoryPreferences();
  SilentAudio audio((assetsDir / "sounds").string());
  EngineSetup setup;
  setup.scenesDir = scenesDir;
  setup.assetsDir = assetsDir;
  // The setup takes bare pointers, so prefs and audio are declared before the engine and are
  // destroyed after it.
  setup.prefs = prefs.get();
  setup.audio = &audio;
  Engine engine(setup);
  if (auto error = engine.readBuildList()) return {*error};
  std::vector<std::string> problems;
  for (size_t i = 0; i < engine.buildList().size(); ++i) {
    auto file = scenesDir / engine.buildList()[i];
    auto result = loadSceneFile(engine, file, static_cast<int>(i));
    if (!result.scene) {
      // A scene that does not load adds its errors to the list, and the remaining scenes are still
      // checked.
      problems.insert(problems.end(), result.errors.begin(), result.errors.end());
      continue;
    }
    result.scene->index();
    CheckReport report(file.string());
    CheckContext context(engine, *result.scene, report);
    runStageChecks(context, only);
    for (std::string& line : report.lines()) problems.push_back(std::move(line));
  }
  return problems;
}

int runCheck(const std::filesystem::path& scenesDir, const std::filesystem::path& assetsDir,
             std::ostream& out) {
  auto problems = checkStages(scenesDir, assetsDir);
  for (auto& p : problems) out << p << '\n';
  out << (problems.empty() ? "stage data: no problems\n" : std::to_string(problems.size()) + " problems\n");
  // Zero means no problems and one means at least one, so a calling script can test the result.
  return problems.empty() ? 0 : 1;
}

}  // namespace sw
