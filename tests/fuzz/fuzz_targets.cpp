#include "tests/fuzz/fuzz_targets.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <variant>

#include "app/runner.h"
#include "audio/sound_recipe.h"
#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene_loader.h"

namespace sw::fuzz {

namespace fs = std::filesystem;

namespace {

// A rule that must hold for any input; broken, the fuzzer has found a fault.
void require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken rule: %s\n", rule);
  std::abort();
}

EngineSetup headlessSetup(PreferenceStore& prefs) {
  EngineSetup setup;
  setup.scenesDir = sourceDir() / "scenes";
  setup.assetsDir = sourceDir() / "assets";
  setup.prefs = &prefs;
  setup.seed = 1;
  return setup;
}

constexpr int kSceneFrames = 30;

// A scene file as the game loads one; what loads is started and played for half a second.
void scene(std::string_view input) {
  auto prefs = makeMemoryPreferences();
  Engine engine(headlessSetup(*prefs));
  SceneLoadResult result = loadSceneText(engine, std::string(input), "fuzz.json", 0, "fuzz");
  if (!result.scene) {
    require(!result.errors.empty(), "a refused scene says why");
    return;
  }
  require(result.errors.empty(), "a scene with errors is never started");
  engine.startScene(std::move(result.scene));
  for (int i = 0; i < kSceneFrames && !engine.loadPending(); ++i) engine.frame(1.0 / 60.0);
}

// An actor whose tree has the parts the shipped controllers animate, so that their tracks bind.
constexpr const char* kActorScene = R"({"objects": [
  {"name": "Actor", "components": [{"type": "SpriteRenderer"}, {"type": "Animator"}],
   "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"}]},
                {"name": "Light", "components": [{"type": "SpriteRenderer"}]}]}]})";

// A controller file: parsed as the game reads one, then played on an actor with every
// parameter its transitions name switched on and off, at frame lengths from tiny to long.
void controller(std::string_view input) {
  nlohmann::json root;
  try {
    root = parseJsonFile(std::string(input), "fuzz.json", 16);
  } catch (const std::exception&) {
    return;
  }
  std::string error;
  auto parsed = parseAnimationController(root, "fuzz.json", error);
  if (!parsed) {
    require(!error.empty(), "a refused controller says why");
    return;
  }
  auto prefs = makeMemoryPreferences();
  Engine engine(headlessSetup(*prefs));
  SceneLoadResult result = loadSceneText(engine, kActorScene, "actor.json", 0, "actor");
  require(result.scene != nullptr, "the actor scene loads");
  engine.startScene(std::move(result.scene));
  auto& animator = engine.scene()->findPath("Actor").front()->component<Animator>();
  animator.setController(parsed);
  if (!animator.hasController()) return;
  const float steps[] = {1.0f / 60, 0, 1e-6f, 0.5f, 1.0f / 30, 3};
  int frame = 0;
  for (const AnimationTransition& t : parsed->transitions) {
    if (!t.trigger.empty()) animator.SetTrigger(t.trigger);
    for (const BoolCondition& condition : t.bools) animator.SetBool(condition.name, (frame & 1) == 0);
    animator.advance(steps[frame++ % std::size(steps)]);
    if (frame > 200) return;
  }
  for (int i = 0; i < 20; ++i) animator.advance(steps[frame++ % std::size(steps)]);
}

// The runner's `shot` writes where the script says; a fuzzed script must not write files.
std::string withoutShots(std::string_view input) {
  std::istringstream lines{std::string(input)};
  std::string line, kept;
  while (std::getline(lines, line)) {
    std::string error;
    auto tokens = splitCommandLine(line, error);
    if (tokens && !tokens->empty() && tokens->front() == "shot") continue;
    kept += line + '\n';
  }
  return kept;
}

// A command script on the shipped scenes, within a budget that keeps one input short.
void commands(std::string_view input) {
  RunOptions options;
  options.scenesDir = sourceDir() / "scenes";
  options.assetsDir = sourceDir() / "assets";
  options.seed = 1;
  options.frameBudget = 300;
  options.secondsBudget = 30;
  std::ostringstream out, err;
  const int code = runCommandScript(withoutShots(input), options, out, err);
  require(code == kRunOk || code == kRunBadInput, "the runner ends with 0 or 2");
  require(code == kRunOk || !err.str().empty(), "a refused script says why");
}

// A folder of this process's own for the preference file.
const fs::path& preferenceFolder() {
  static const fs::path folder =
      fs::temp_directory_path() / ("stairwell-fuzz-prefs-" + std::to_string(::getpid()));
  return folder;
}

// A preference file as the game opens one, then a save and a second opening: whatever the
// file held, what the game saved reads back the same, and the saved file is never damaged.
void preferences(std::string_view input) {
  const fs::path& folder = preferenceFolder();
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  const fs::path file = folder / "preferences.json";
  std::ofstream(file, std::ios::binary) << input;
  bool failed = false;
  auto first = openPreferenceFile(file, [&](const std::string&, bool isError) { failed |= isError; });
  const int32_t maxStage = first->getInt("Max_Stage");
  const bool saved = first->setInt("Stage", 7);
  require(first->getInt("Stage") == 7, "a value set reads back in the same run");
  require(saved == !failed, "a save says it failed exactly when it logs an error");
  if (!saved) return;
  bool damaged = false;
  auto second = openPreferenceFile(file, [&](const std::string&, bool) { damaged = true; });
  require(!damaged, "a file the game saved opens without a notice");
  require(second->getInt("Stage") == 7, "a saved value reads back");
  require(second->getInt("Max_Stage") == maxStage, "a value read and saved again keeps its value");
}

// A sound recipe: parsed, and what is accepted is synthesized (at the lowest rate, to be quick).
void recipe(std::string_view input) {
  auto parsed = parseSoundRecipe(std::string(input));
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    require(!error->empty(), "a refused recipe says why");
    return;
  }
  const SoundRecipe& accepted = std::get<SoundRecipe>(parsed);
  require(!validateSoundRecipe(accepted), "an accepted recipe is valid");
  SynthesizedClip clip = synthesize(accepted, kMinSampleRate);
  require(!clip.samples.empty(), "an accepted recipe sounds");
}

}  // namespace

const fs::path& sourceDir() {
  static const fs::path dir = STAIRWELL_SOURCE_DIR;
  return dir;
}

const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
      {"scene", scene, {"scenes", "tests/scenarios"}, ".json"},
      {"controller", controller, {"assets/anim"}, ".json"},
      {"commands", commands, {"tests/scenarios/playthrough"}, "script.txt"},
      {"preferences", preferences, {"tests/fuzz/seeds/preferences"}, ".json"},
      {"recipe", recipe, {"assets/sounds"}, ".json"},
  };
  return all;
}

const Target* findTarget(std::string_view name) {
  for (const Target& t : targets())
    if (name == t.name) return &t;
  return nullptr;
}

std::vector<fs::path> seedFiles(const Target& target) {
  std::vector<fs::path> files;
  const std::string_view ending = target.extension;
  for (const fs::path& folder : target.seedFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir() / folder)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name.size() >= ending.size() &&
          name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
        files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace sw::fuzz
