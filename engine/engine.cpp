/*
 * Runs the game frame by frame and keeps the services that scripts call on while scenes come and
 * go. A frame advances the clocks, then takes the scene through a fixed list of phases: pending
 * starts, fixed steps, input, updates, extensions, scheduled work, animators and cameras. A scene
 * change asked for on the way is only noted; the phases break off when they see it, and the swap
 * follows once none of them uses the old scene. The build list has to be filled before a scene can
 * be loaded by index. Random draws and recording saves first use up queued outcomes, so a run can
 * be repeated.
 */
#include "engine/engine.h"

#include "core/read_file.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

#include "engine/animator.h"
#include "engine/components.h"
#include "engine/contacts.h"
#include "engine/preferences.h"
#include "engine/recorder.h"
#include "engine/reflection.h"
#include "engine/scene_loader.h"
#include "engine/script.h"

namespace sw {

namespace {
constexpr std::size_t kMaxBuildListBytes = 1024 * 1024;
}  // namespace

namespace {
// Allowance for rounding: summed frame times meant to reach 0.02 may fall a hair short, and
// without it that step would slip into the next frame.
constexpr double kStepSlack = 1e-9;
constexpr int kMaxChainedLoads = 32;  // a scene that loads another at creation, and so on

// The narrowing keeps the low bits of the tick count, the ones that differ from one start to the
// next.
unsigned clockSeed() {
  return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

Engine::Engine(EngineSetup setup) : setup_(std::move(setup)) {
  if (!setup_.device) ownDevice_ = std::make_unique<Device>();
  if (!setup_.audio) ownAudio_ = std::make_unique<SilentAudio>((setup_.assetsDir / "sounds").string());
  device_ = setup_.device ? setup_.device : ownDevice_.get();
  audio_ = setup_.audio ? setup_.audio : ownAudio_.get();
  reseed(setup_.seed ? *setup_.seed : clockSeed());
  input_.recordTo(setup_.recorder);
  input_.bindings().load(*setup_.prefs);
  settings_ = PlayerSettings::read(*setup_.prefs);
  applySettings();
}

// Queued outcomes are used up first, oldest first, and touch no recorder. An empty path means
// failure, with the reason in WHY.
std::filesystem::path Engine::saveRecording(std::string& why) {
  if (!forcedSaves_.empty()) {
    // The pair is moved into a local before the pop, which destroys the queue's own entry.
    auto [saved, text] = std::move(forcedSaves_.front());
    forcedSaves_.pop_front();
    if (saved) return text;
    why = text;
    return {};
  }
  if (!setup_.recorder) {
    why = "this game is not recorded";
    return {};
  }
  return setup_.recorder->saveCopy(why);
}

void Engine::forceRecordingSave(bool saved, std::string pathOrWhy) {
  forcedSaves_.emplace_back(saved, std::move(pathOrWhy));
}

// Besides restarting the source at once, this keeps the seed, because startScene goes back to it
// at every load.
void Engine::reseed(unsigned seed) {
  seed_ = seed;
  random_.seed(seed);
}

void Engine::changeSetting(std::string_view key, int value, bool store) {
  if (!settings_.set(key, value)) raise("no setting " + std::string(key));
  // The dereference relies on the check above: a key that set() refused never gets this far.
  int normal = *PlayerSettings::normalise(key, value);
  // Writing only a missing or different value spares the store and the trace a repeat when the
  // same setting is chosen again.
  if (store && (!prefs().hasKey(std::string(key)) || getPrefInt(std::string(key)) != normal))
    setPrefInt(std::string(key), normal);
  applySettings();
}

void Engine::applySettings() {
  audio_->setMix(settings_.musicGain(), settings_.effectsGain());
  device_->setFullscreen(settings_.fullscreen);
}

// Members die in reverse order of declaration, so left to itself the scene would outlast the
// extensions, the input and the random source. It goes first, while they still stand.
Engine::~Engine() { scene_.reset(); }

// Returns nothing on success, else the error text. Both lists are built in locals and moved in at
// the end, so a file that fails halfway leaves the earlier lists as they were.
std::optional<std::string> Engine::readBuildList() {
  auto file = setup_.scenesDir / "build.json";
  auto read = readBoundedFile(file, kMaxBuildListBytes);
  if (!read) return read.problem().text();
  const std::string& text = read.value();
  try {
    auto j = parseJsonFile(text, file.string(), 8);
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
      return file.string() + ": expected {\"scenes\": [\"file.json\", ...]}";
    std::vector<std::string> list;
    for (auto& entry : j["scenes"]) {
      // Entries are later joined to the scenes folder to form a path, so each one is checked
      // before it gets into the list.
      if (!entry.is_string() || !isSafeAssetPath(entry.get<std::string>()))
        return file.string() + ": scene entries are file names inside the scenes folder";
      list.push_back(entry.get<std::string>());
    }
    // The stages in the order the player meets them, by build index: the numbers the player
    // sees (`play --stage N`, the stage select) and the scenes a saved game continues in.
    std::vector<int> stages;
    if (j.contains("stages")) {
      const auto& entries = j["stages"];
      if (!entries.is_array()) return file.string() + ": \"stages\" is a list of build indexes";
      for (auto& entry : entries) {
        // Each index must be above the one before and inside the scene list. With five scenes, [1,
        // 3, 4] passes; [2, 2] fails on the repeat, [3, 5] on the range, and [0, 2] because the
        // first stage has to be above 0.
        bool fits = entry.is_number_integer() &&
                    entry.get<long long>() > (stages.empty() ? 0 : stages.back()) &&
                    entry.get<long long>() < static_cast<long long>(list.size());
        if (!fits)
          return file.string() +
                 ": \"stages\" lists build indexes of the scene list, each after the one before";
        stages.push_back(static_cast<int>(entry.get<long long>()));
      }
    }
    buildList_ = std::move(list);
    // A file without "stages" empties any stage list read earlier.
    stageScenes_ = std::move(stages);
  } catch (const std::exception& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

std::optional<std::string> Engine::loadSceneNow(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size()))
    return "no scene with build index " + std::to_string(buildIndex);
  // The new scene is built completely while the old one still stands; only a successful result
  // reaches startScene.
  auto result = loadSceneFile(*this, setup_.scenesDir / buildList_[buildIndex], buildIndex);
  if (!result.scene) {
    std::string all;
    for (auto& e : result.errors) all += (all.empty() ? "" : "\n") + e;
    return all;
  }
  startScene(std::move(result.scene));
  return std::nullopt;
}

// The old scene and its sounds go before the new one is put in place. Creation runs last but for
// the sounds, and may itself request another load, which then waits for performPendingLoad.
void Engine::startScene(std::unique_ptr<Scene> scene) {
  endScene();
  scene_ = std::move(scene);
  ++sceneSerial_;
  input_.sceneChanged();
  // Time left over from the old scene must not give the new one an early step.
  fixedAccumulator_ = 0;
  scene_->index();
  // A scene draws the same numbers however the player reached it, so a stage's own test, a
  // replay and the whole game agree on it.
  random_.seed(seed_);
  if (tracing()) trace("load " + std::to_string(scene_->buildIndex()) + " " + scene_->name());
  scene_->createActiveScripts();
  // Sounds come after creation, so a source on an object that a script has just shown or hidden is
  // judged by its new state.
  for (SoundSource* s : scene_->soundSources())
    if (s->playOnStart && s->gameObject().activeInHierarchy()) s->Play();
}

void Engine::endScene() {
  if (!scene_) return;
  audio_->stopAll();
  scene_.reset();
}

// A second request made before the first is carried out replaces it.
void Engine::requestLoad(int buildIndex) { pendingLoad_ = buildIndex; }

void Engine::performPendingLoad() {
  for (int chained = 0; pendingLoad_ && chained < kMaxChainedLoads; ++chained) {
    int index = *pendingLoad_;
    // Cleared before loading for two reasons: guard skips callbacks while a load is pending, which
    // would silence the new scene's, and a request made during creation has to survive for the
    // next turn of the loop.
    pendingLoad_.reset();
    if (auto error = loadSceneNow(index))
      logError("cannot load scene " + std::to_string(index) + ": " + *error);
  }
  // A request is still here only after 32 loads in a row. Dropping it lets the game go on in the
  // scene it has reached.
  if (pendingLoad_) {
    logError("scenes keep loading each other at creation; stopped at " + std::to_string(*pendingLoad_));
    pendingLoad_.reset();
  }
}

void Engine::frame(double realSeconds) {
  if (!(realSeconds >= 0)) realSeconds = 0;  // NaN or negative: no time passes
  // The recorder gets the corrected time, the same value the rest of the frame works with.
  if (setup_.recorder) setup_.recorder->frame(realSeconds);
  ++frameCount_;
  realTime_ += realSeconds;
  // Notices run on real time, so a pause or a time scale of 0 does not keep one on screen longer.
  if (!notice_.empty() && realTime_ >= noticeUntil_) notice_.clear();
  // Paused, no game time passes: timers, routines and physics all wait.
  delta_ = paused() ? 0 : realSeconds * timeScale_;
  realDelta_ = realSeconds;
  scaledTime_ += delta_;
  input_.beginFrame();
  if (scene_) {
    Scene& s = *scene_;
    // The unary plus turns each lambda, none of which captures anything, into a plain function
    // pointer; without it they would have different types and could not share one list.
    auto phases = {
        +[](Engine&, Scene& sc) { sc.runPendingStarts(); },
        +[](Engine& e, Scene&) {
          if (e.paused()) return;
          e.fixedAccumulator_ += e.delta_;
          // However long the frame, at most so many steps: the rest of its time is let go, so a
          // huge frame time or time scale slows the game instead of stalling it.
          if (e.fixedAccumulator_ > kFixedStep * kMaxStepsPerFrame)
            e.fixedAccumulator_ = kFixedStep * kMaxStepsPerFrame;
          // From an empty accumulator, a 0.05 s frame at time scale 1 runs two steps and carries
          // 0.01 s over. A requested load ends the steps early.
          while (e.fixedAccumulator_ >= kFixedStep - kStepSlack && !e.loadPending()) {
            // Because of the slack the remainder can drop to about -1e-9, which the next frame's
            // time makes good.
            e.fixedAccumulator_ -= kFixedStep;
            e.runFixedStep();
          }
        },
        +[](Engine& e, Scene& sc) { e.input_.dispatch(e, sc); },
        +[](Engine& e, Scene&) { e.runUpdates(); },
        +[](Engine& e, Scene&) { e.runExtensions(); },
        +[](Engine& e, Scene& sc) {
          if (!e.paused()) sc.scheduler().run(e.scaledTime_, e.frameCount_);
        },
        +[](Engine& e, Scene& sc) {
          // Read once, so the whole pass treats its animators by the same clock.
          const bool paused = e.paused();
          for (Animator* a : sc.animators()) {
            if (e.loadPending()) return;
            if (!a->enabled() || !a->gameObject().activeInHierarchy()) continue;
            // A pause panel's own animation plays in real time.
            const bool calm = e.settings_.reduceFlashing;
            if (!paused)
              a->advance(static_cast<float>(e.delta_), calm);
            else if (e.runsNow(a->gameObject()))
              a->advance(static_cast<float>(e.realDelta_), calm);
          }
        },
        +[](Engine& e, Scene&) { e.followCameras(); },
    };
    // The check comes before every phase, so a request already waiting when the frame begins skips
    // them all.
    for (auto phase : phases) {
      if (loadPending()) break;
      phase(*this, s);
    }
    // Not before this point: `s` refers to the current scene, which a load destroys.
    performPendingLoad();
  }
  // The sound is told only when the pause state changes, not in every frame.
  if (const bool hold = paused(); hold != effectsPaused_) {
    effectsPaused_ = hold;
    audio_->pauseEffects(hold);
  }
  if (onFrameEnd) onFrameEnd();
}

void Engine::forEachScript(GameObject& object, const char* callback, const std::function<void(Script&)>& f) {
  // Goes by index and rereads the size each turn, because a callback may add components and so
  // move the list's storage.
  for (size_t i = 0; i < object.components().size(); ++i) {
    Script* script = object.components()[i]->asScript();
    if (!script || !script->created() || !script->enabled()) continue;
    // Checked again for each script, since the callback before it may have hidden the object or
    // requested a load.
    if (loadPending() || !object.activeInHierarchy()) return;
    object.scene().ensureStarted(*script);
    guard(*script, callback, [&] { f(*script); });
  }
}

// Scripts move first and contacts are searched afterwards, so the search sees this step's
// positions. While the flag is set, deltaTime() reports the fixed 0.02 s in place of the frame's
// length.
void Engine::runFixedStep() {
  inFixedStep_ = true;
  Scene& s = *scene_;
  // The count is taken once, so scripts appended during the loop wait for the next step. The
  // indexing relies on the list not getting shorter meanwhile.
  const size_t count = s.scripts().size();
  for (size_t i = 0; i < count && !loadPending(); ++i) {
    Script* script = s.scripts()[i];
    if (!script->enabled() || !script->gameObject().activeInHierarchy()) continue;
    s.ensureStarted(*script);
    guard(*script, "fixedStep", [script] { script->onFixedStep(); });
  }
  if (!loadPending()) {
    const std::vector<ContactEvent>& found = s.contacts().step();
    contactEvents_.assign(found.begin(), found.end());
    for (const ContactEvent& ev : contactEvents_) {
      if (loadPending()) break;
      // One event can reach both objects, A first, each seeing the other as `other`; a side
      // without its scripted flag is passed over.
      for (int side = 0; side < 2; ++side) {
        if (!(side == 0 ? ev.scriptedA : ev.scriptedB)) continue;
        TriggerArea& self = side == 0 ? *ev.a : *ev.b;
        TriggerArea& other = side == 0 ? *ev.b : *ev.a;
        GameObject& object = self.gameObject();
        // Asked per side because A's callback may have just hidden B. It also means that an
        // inactive object is not told of a contact that ended.
        if (!object.activeInHierarchy()) continue;
        switch (ev.kind) {
          case ContactEvent::Enter:
            forEachScript(object, "contactEnter", [&](Script& sc) { sc.onContactEnter(other); });
            break;
          case ContactEvent::Stay:
            forEachScript(object, "contactStay", [&](Script& sc) { sc.onContactStay(other); });
            break;
          case ContactEvent::Leave:
            forEachScript(object, "contactLeave", [&](Script& sc) { sc.onContactLeave(other); });
            break;
        }
      }
    }
  }
  inFixedStep_ = false;
}

void Engine::runUpdates() {
  Scene& s = *scene_;
  // Fixed steps and input have run since the frame's first phase and may have added scripts, so
  // starts are run again here.
  s.runPendingStarts();
  const size_t count = s.scripts().size();
  for (size_t i = 0; i < count && !loadPending(); ++i) {
    Script* script = s.scripts()[i];
    if (!script->enabled() || !script->gameObject().activeInHierarchy()) continue;
    // Asked for each script in turn, as an earlier update may have paused the game.
    if (!runsNow(script->gameObject())) continue;
    s.ensureStarted(*script);
    guard(*script, "update", [script] { script->onUpdate(); });
  }
}

void Engine::runExtensions() {
  // An extension made during this step waits for the next frame.
  std::vector<EngineExtension*>& all = extensionsThisFrame_;
  all.clear();
  // The pointers are copied out because frame() may create an extension and insert into the map.
  // The map is ordered by type_index, whose order the standard leaves to the implementation, so
  // extensions should not depend on who goes first. This phase also runs during a pause.
  for (auto& [type, extension] : extensions_) all.push_back(extension.get());
  for (EngineExtension* extension : all) {
    if (loadPending()) return;
    extension->frame();
  }
}

void Engine::followCameras() {
  for (Camera* camera : scene_->cameras()) {
    if (!camera->enabled() || !camera->gameObject().activeInHierarchy()) continue;
    // A camera whose target is unset or gone stays where it is.
    GameObject* target = camera->follow.tryGet();
    if (!target) continue;
    Vec3 p = target->position();
    // The depth comes from the offset alone. A target at (3, 2, 5) with offset (0, 1, -10) puts
    // the camera at (3, 3, -10).
    camera->gameObject().setPosition(
        {p.x + camera->followOffset.x, p.y + camera->followOffset.y, camera->followOffset.z});
  }
  // The main camera shows the live rig's view; its own depth stays, so what rides on it keeps
  // its place in front of the world.
  Camera* main = scene_->mainCamera();
  // The rigs were moved just above, so the main camera takes over this frame's position, not the
  // last one's.
  Camera* rig = scene_->liveRig();
  if (!main || !rig || main == rig) return;
  Vec3 view = rig->gameObject().position();
  main->gameObject().setPosition({view.x, view.y, main->gameObject().position().z});
}

void Engine::setFocused(bool focused) {
  // The member holds the opposite of the argument; a call that repeats the present state ends here
  // and opens no panel.
  if (focused == !focusLost_) return;
  focusLost_ = !focused;
  if (!focusLost_ || !scene_) return;
  // Back with the focus, the player finds the game waiting behind its pause window.
  for (PausePanel* panel : scene_->pausePanels()) {
    GameObject& o = panel->gameObject();
    // A panel under a hidden parent would stay out of sight even when set active, so it is left
    // alone.
    if (panel->openOnFocusLoss && panel->enabled() && (!o.parent() || o.parent()->activeInHierarchy()))
      o.SetActive(true);
  }
}

// Zero is allowed: game time stops, yet paused() stays false, so updates and input go on. The
// finite check is needed for NaN, which would slip through both comparisons.
void Engine::setTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0 || scale > kMaxTimeScale)
    raise("time scale must be a number from 0 to " + formatFloat(kMaxTimeScale));
  timeScale_ = scale;
  if (tracing()) trace("timescale " + formatFloat(scale));
}

View Engine::view() const { return View::of(scene_ ? scene_->mainCamera() : nullptr); }
Vec3 Engine::screenToWorld(Vec2 screen) const { return view().screenToWorld(screen); }
Vec2 Engine::worldToScreen(Vec3 world) const { return view().worldToScreen(world); }

bool Engine::pointerOverUI() const { return scene_ && overUI(*scene_, input_.pointer()); }

// A bare name runs on each component that has it and fails only when none does. `Type.op` runs on
// the first component of that type and no further.
void Engine::callOperation(GameObject& object, const std::string& call, const nlohmann::json& arg) {
  SceneResolver resolver(object.scene());
  auto dot = call.find('.');
  if (dot == std::string::npos) {
    bool called = false;
    for (size_t i = 0; i < object.components().size(); ++i) {
      Component& c = *object.components()[i];
      const ComponentType* type = TypeRegistry::instance().find(c.typeName());
      if (const OpInfo* op = type ? type->op(call) : nullptr) {
        op->call(c, arg, resolver);
        called = true;
        if (loadPending()) return;
      }
    }
    if (!called) raise(object.path() + " has no operation " + call);
    return;
  }
  // The split is at the first dot: "A.b.c" means operation "b.c" of type "A".
  std::string typeName = call.substr(0, dot), opName = call.substr(dot + 1);
  // Handled here because the object itself is not in its own component list, where the loop below
  // looks.
  if (typeName == "GameObject" && opName == "SetActive") {
    object.SetActive(Codec<bool>::readArgument(arg, resolver));
    return;
  }
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component& c = *object.components()[i];
    if (c.typeName() != typeName) continue;
    const ComponentType* type = TypeRegistry::instance().find(typeName);
    const OpInfo* op = type ? type->op(opName) : nullptr;
    if (!op) raise(typeName + " has no operation " + opName);
    op->call(c, arg, resolver);
    return;
  }
  raise(object.path() + " has no " + typeName);
}

void Engine::reportError(const Component& c, const char* callback, const std::string& cause) {
  logError(c.gameObject().path() + " " + c.typeName() + "." + callback + ": " + cause);
}

void Engine::log(const std::string& line) {
  if (tracing()) trace("log " + line);
  if (setup_.logOutput) setup_.logOutput(line, false);
}

void Engine::logError(const std::string& line) {
  if (tracing()) trace("error " + line);
  if (setup_.logOutput) setup_.logOutput(line, true);
}

void Engine::warnOnce(const std::string& key, const std::string& line) {
  // insert reports false for a key seen before. Keys are kept across scene loads, so a warning
  // comes once per engine.
  if (warned_.insert(key).second) log("warning: " + line);
}

void Engine::trace(const std::string& line) {
  // Muting is checked here too, for callers that did not ask tracing() first; those that do ask
  // save themselves building the text.
  if (setup_.trace && !muted_) setup_.trace->event(frameCount_, line);
}

// Both overloads draw from one queue of forced values, so these must be queued in the order of the
// calls. A value is used up even when it is then refused.
int Engine::randomRange(int minInclusive, int maxExclusive) {
  if (!forcedRandom_.empty()) {
    double v = forcedRandom_.front();
    forcedRandom_.pop_front();
    // [2, 5) accepts 2, 3 and 4, while 5 and 2.5 raise. An empty range such as [4, 4) accepts only
    // 4, the value an unforced draw would give.
    bool inRange = maxExclusive > minInclusive ? v >= minInclusive && v < maxExclusive : v == minInclusive;
    if (v != std::floor(v) || !inRange)
      raise("chosen random value " + formatFloat(static_cast<float>(v)) + " is outside [" +
            std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")");
    return static_cast<int>(v);
  }
  // An empty range returns without drawing, so the random sequence does not move on.
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the -1; it cannot overflow, as the maximum is above
  // the minimum here.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(random_);
}

float Engine::randomRange(float minInclusive, float maxInclusive) {
  if (!forcedRandom_.empty()) {
    double v = forcedRandom_.front();
    forcedRandom_.pop_front();
    // Both ends count as inside, and the bounds may come in either order, though an unforced draw
    // with reversed bounds just returns the first.
    if (v < std::min(minInclusive, maxInclusive) || v > std::max(minInclusive, maxInclusive))
      raise("chosen random value " + formatFloat(static_cast<float>(v)) + " is outside [" +
            formatFloat(minInclusive) + ", " + formatFloat(maxInclusive) + "]");
    return static_cast<float>(v);
  }
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(random_);
}

void Engine::forceRandom(std::vector<double> values) {
  // Added at the end, so values from several calls are used in the order given.
  forcedRandom_.insert(forcedRandom_.end(), values.begin(), values.end());
}

int Engine::getPrefInt(const std::string& key) const { return setup_.prefs->getInt(key); }

bool Engine::setPrefInt(const std::string& key, int value) {
  // Traced before the store is asked, so that a failure's error line follows the write it is of.
  if (tracing()) trace("pref " + key + " " + std::to_string(value));
  return setup_.prefs->setInt(key, value);
}

void Engine::showNotice(const std::string& text, double seconds) {
  notice_ = text;
  // At real time 12, 3 seconds keep the notice until the first frame that reaches 15. A negative
  // or non-finite length counts as 0, so the next frame clears it.
  noticeUntil_ = realTime_ + (std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0);
  if (tracing()) trace("notice " + text);
}

void Engine::setListenerVolume(float volume) {
  // clamp would let NaN through, so it is refused first. Finite values are limited instead: 1.5
  // becomes 1, and the trace shows the limited value.
  if (!std::isfinite(volume)) raise("listener volume must be a number");
  listenerVolume_ = std::clamp(volume, 0.f, 1.f);
  audio_->setListenerVolume(listenerVolume_);
  if (tracing()) trace("volume " + formatFloat(listenerVolume_));
}

void Engine::setResolution(int width, int height, bool fullscreen) {
  if (tracing()) trace("resolution " + std::to_string(width) + " " + std::to_string(height));
  device_->setResolution(width, height, fullscreen);
}

void Engine::keepScreenOn() {
  if (tracing()) trace("sleep never");
  device_->keepScreenOn();
}

void Engine::quit() {
  quitRequested_ = true;
  if (tracing()) trace("quit");
  device_->quit();
}

void Engine::openLink(const std::string& address) {
  // A refusal is logged, not raised, so the calling script carries on.
  if (!isSafeLink(address, setup_.linkHosts)) {
    log("refused to open a link that is not a plain http or https address of the game's: " +
        formatString(address));
    return;
  }
  if (tracing()) trace("url " + address);
  device_->openLink(address);
}

bool Engine::spriteExists(const std::string& path) {
  auto it = spriteCache_.find(path);
  if (it != spriteCache_.end()) return it->second;
  std::error_code ec;
  // The name checks come first and stop the disk from being asked about a path outside the assets
  // folder. With the error code, a failed file query counts as a missing file and does not throw.
  bool exists = isSafeAssetPath(path) && resolvesInside(setup_.assetsDir, path) &&
                std::filesystem::is_regular_file(setup_.assetsDir / path, ec);
  // Misses are remembered as well, so a file added while the game runs is not noticed.
  spriteCache_[path] = exists;
  if (!exists) warnOnce("sprite:" + path, "no sprite file " + path + ": drawing a placeholder");
  return exists;
}

}  // namespace sw
