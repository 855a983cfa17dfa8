#include "app/checker.h"

#include <map>
#include <ostream>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"

namespace sw {

namespace {
std::map<std::string, StageCheck>& checks() {
  static std::map<std::string, StageCheck> all;
  return all;
}

// Sprites and clips of the built-in components must exist as assets.
void checkAssets(Engine& engine, const Scene& scene, CheckReport& report) {
  std::error_code ec;
  auto spriteMissing = [&](const Sprite& s) {
    return !s.empty() && !std::filesystem::is_regular_file(engine.assetsDir() / s.path, ec);
  };
  for (GameObject* o : scene.objects()) {
    if (auto* r = o->tryComponent<SpriteRenderer>(); r && spriteMissing(r->sprite()))
      report.problem(*o, "SpriteRenderer", "sprite", "no sprite file " + r->sprite().path);
    if (auto* i = o->tryComponent<Image>(); i && spriteMissing(i->sprite()))
      report.problem(*o, "Image", "sprite", "no sprite file " + i->sprite().path);
    if (auto* s = o->tryComponent<SoundSource>();
        s && !s->clip.empty() && !engine.audio().hasClip(s->clip.name))
      report.problem(*o, "SoundSource", "clip", "no sound recipe " + s->clip.name);
  }
}
}  // namespace

void CheckReport::problem(const GameObject& object, const std::string& component, const std::string& field,
                          const std::string& message) {
  std::string place = "object " + object.path();
  if (!component.empty()) place += ", component " + component;
  if (!field.empty()) place += ", field " + field;
  problem(place, message);
}

void CheckReport::problem(const std::string& place, const std::string& message) {
  problems_.push_back(scene_ + ": " + place + ": " + message);
}

void registerStageCheck(const std::string& name, StageCheck check) { checks()[name] = std::move(check); }

std::vector<std::string> checkStages(const std::filesystem::path& scenesDir,
                                     const std::filesystem::path& assetsDir) {
  auto prefs = makeMemoryPreferences();
  SilentAudio audio((assetsDir / "sounds").string());
  EngineSetup setup;
  setup.scenesDir = scenesDir;
  setup.assetsDir = assetsDir;
  setup.prefs = prefs.get();
  setup.audio = &audio;
  Engine engine(setup);
  if (auto error = engine.readBuildList()) return {*error};
  std::vector<std::string> problems;
  for (size_t i = 0; i < engine.buildList().size(); ++i) {
    auto file = scenesDir / engine.buildList()[i];
    auto result = loadSceneFile(engine, file, static_cast<int>(i));
    if (!result.scene) {
      problems.insert(problems.end(), result.errors.begin(), result.errors.end());
      continue;
    }
    result.scene->index();
    CheckReport report;
    report.setScene(file.string());
    checkAssets(engine, *result.scene, report);
    for (auto& [name, check] : checks()) check(engine, *result.scene, report);
    problems.insert(problems.end(), report.problems().begin(), report.problems().end());
  }
  return problems;
}

int runCheck(const std::filesystem::path& scenesDir, const std::filesystem::path& assetsDir,
             std::ostream& out) {
  auto problems = checkStages(scenesDir, assetsDir);
  for (auto& p : problems) out << p << '\n';
  out << (problems.empty() ? "stage data: no problems\n" : std::to_string(problems.size()) + " problems\n");
  return problems.empty() ? 0 : 1;
}

}  // namespace sw
