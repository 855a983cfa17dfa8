#pragma once
// The engine: the running scene, the frame loop, and the global services that outlive scene
// changes (time scale, listener volume, preferences, randomness, log and trace).
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/contacts.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/view.h"

namespace sw {

class Component;
class PreferenceStore;
class Recorder;
class Script;

// Per-engine state of a layer outside the engine (the advertising service): made on first use
// by Engine::extension<T>(), destroyed with the engine, and stepped once a frame on the main
// thread, just before the due routines and delayed calls.
class EngineExtension {
 public:
  virtual ~EngineExtension() = default;
  virtual void frame() {}
};

struct EngineSetup {
  std::filesystem::path scenesDir = "scenes";
  std::filesystem::path assetsDir = "assets";
  PreferenceStore* prefs = nullptr;                                 // required
  Device* device = nullptr;                                         // null: quiet headless device
  AudioBackend* audio = nullptr;                                    // null: silent
  TraceSink* trace = nullptr;                                       // null: no trace
  std::function<void(const std::string&, bool isError)> logOutput;  // debug log, e.g. stderr
  std::optional<unsigned> seed;
  Recorder* recorder = nullptr;        // null: the game is not recorded
  std::vector<std::string> linkHosts;  // the only hosts openLink opens (the game's store pages)
};

class Engine {
 public:
  static constexpr double kFixedStep = 0.02;
  static constexpr int kMaxStepsPerFrame = 500;  // 10 s of game time in one frame at most
  static constexpr float kMaxTimeScale = 100;

  explicit Engine(EngineSetup setup);
  ~Engine();

  // Scenes. The build list is read from scenesDir/build.json.
  std::optional<std::string> readBuildList();  // error text on failure
  const std::vector<std::string>& buildList() const { return buildList_; }
  void setBuildList(std::vector<std::string> files) { buildList_ = std::move(files); }
  // The build indexes of the stages, in play order (build.json's "stages"; may be empty).
  const std::vector<int>& stageScenes() const { return stageScenes_; }
  // Loads at once; returns the load error, if any (the old scene then keeps running).
  std::optional<std::string> loadSceneNow(int buildIndex);
  // Loads a scene built in memory (tests and benchmarks).
  void startScene(std::unique_ptr<Scene> scene);
  // From scripts: the load happens as soon as the current callback returns.
  void requestLoad(int buildIndex);
  bool loadPending() const { return pendingLoad_.has_value(); }
  // Carries out a requested load (the runner calls this after each command).
  void performPendingLoad();
  Scene* scene() const { return scene_.get(); }
  int currentSceneIndex() const { return scene_ ? scene_->buildIndex() : -1; }
  int sceneSerial() const { return sceneSerial_; }  // changes at every load

  // One frame of the given real (unscaled) length.
  void frame(double realSeconds);
  int frameCount() const { return frameCount_; }
  float deltaTime() const { return static_cast<float>(inFixedStep_ ? kFixedStep : delta_); }
  double scaledTime() const { return scaledTime_; }
  double realTime() const { return realTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale);

  // Pause: while a pause panel is shown (PausePanel) or the window has lost the focus, game time
  // stands still: no physics, no delayed calls or routines, no scripts or animators but those
  // inside a shown pause panel, no world taps.
  bool paused() const { return focusLost_ || (scene_ && scene_->pausedByPanel()); }
  // Whether OBJECT's scripts, animators and buttons go on now: always, unless the game is paused
  // and OBJECT lies outside every shown pause panel (or the window has no focus at all).
  bool runsNow(const GameObject& object) const {
    if (!paused()) return true;
    return !focusLost_ && scene_ && scene_->insideShownPausePanel(object);
  }
  // The window lost or regained the focus. Losing it shows the panels that open on it.
  void setFocused(bool focused);
  bool focused() const { return !focusLost_; }

  // Input, dispatched in the next frame.
  Input& input() { return input_; }
  // The main camera's view of the world on the reference screen.
  View view() const;
  Vec3 screenToWorld(Vec2 screen) const;
  Vec2 worldToScreen(Vec3 world) const;
  bool pointerOverUI() const;

  // Calls `Type.op` (or `op` on every component that has it) on OBJECT with ARG.
  // Errors are engine errors of the caller; VIA names the caller in the log.
  void callOperation(GameObject& object, const std::string& call, const nlohmann::json& arg);
  // Runs f as callback CALLBACK of component C: an engine error is logged and abandons only f.
  template <class F>
  void guard(const Component& c, const char* callback, F&& f) {
    if (loadPending()) return;
    try {
      f();
    } catch (const std::exception& e) {
      reportError(c, callback, e.what());
    }
  }
  void reportError(const Component& c, const char* callback, const std::string& cause);
  // Runs a callback on every created, enabled script of OBJECT while it stays active.
  void forEachScript(GameObject& object, const char* callback, const std::function<void(Script&)>& f);

  // Services.
  void log(const std::string& line);
  void logError(const std::string& line);
  void warnOnce(const std::string& key, const std::string& line);
  void trace(const std::string& line);
  bool tracing() const { return setup_.trace != nullptr && !muted_; }
  // Mutes the trace while a scene file sets its values.
  void muteTrace(bool muted) { muted_ = muted; }

  int randomRange(int minInclusive, int maxExclusive);
  float randomRange(float minInclusive, float maxInclusive);
  void forceRandom(std::vector<double> values);  // the runner's `random` command
  unsigned seed() const { return seed_; }        // what the random source started from
  void reseed(unsigned seed);                    // the runner's `seed` command

  // Where the session is recorded, or null (see engine/recorder.h).
  Recorder* recorder() const { return setup_.recorder; }
  // The options window's "save a recording": the game so far written to a new file; its path,
  // or empty with WHY set. The outcome is recorded, and a replay gets the recorded one (the
  // runner's `recording` command) instead of writing anything.
  std::filesystem::path saveRecording(std::string& why);
  void forceRecordingSave(bool saved, std::string pathOrWhy);

  int getPrefInt(const std::string& key) const;
  // False when the store could not keep the value (the store has logged why).
  bool setPrefInt(const std::string& key, int value);

  // A short line over the game for SECONDS of real time, whatever the scene or its loads (a
  // save that failed): traced as `notice TEXT`; a new one takes the old one's place. The front
  // end draws it; empty when there is none.
  void showNotice(const std::string& text, double seconds);
  const std::string& notice() const { return notice_; }
  PreferenceStore& prefs() const { return *setup_.prefs; }

  float listenerVolume() const { return listenerVolume_; }
  void setListenerVolume(float volume);
  AudioBackend& audio() const { return *audio_; }

  // The player's settings (engine/settings.h): read at start, applied to the sound and the
  // window at once. With STORE they are also written to the preference file (traced as `pref`);
  // without, they only take effect for now (a slider being dragged). Unknown keys are errors.
  const PlayerSettings& settings() const { return settings_; }
  void changeSetting(std::string_view key, int value, bool store = true);

  Device& device() const { return *device_; }
  void setResolution(int width, int height, bool fullscreen);
  void keepScreenOn();
  void quit();
  bool quitRequested() const { return quitRequested_; }
  void openLink(const std::string& address);

  const std::filesystem::path& scenesDir() const { return setup_.scenesDir; }
  const std::filesystem::path& assetsDir() const { return setup_.assetsDir; }
  bool spriteExists(const std::string& path);  // cached; warns once when missing

  // Called at the end of every frame (the window draws here).
  std::function<void()> onFrameEnd;

  // The engine's instance of extension T (constructed from Engine&).
  template <class T>
  T& extension() {
    auto& slot = extensions_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>(*this);
    return static_cast<T&>(*slot);
  }

 private:
  void runFixedStep();
  void runUpdates();
  void runExtensions();
  void followCameras();
  void endScene();
  void applySettings();

  EngineSetup setup_;
  std::unique_ptr<Device> ownDevice_;
  std::unique_ptr<AudioBackend> ownAudio_;
  Device* device_;
  AudioBackend* audio_;

  std::vector<std::string> buildList_;
  std::vector<int> stageScenes_;
  std::unique_ptr<Scene> scene_;
  std::optional<int> pendingLoad_;
  int sceneSerial_ = 0;

  int frameCount_ = 0;
  double delta_ = 0;
  double realDelta_ = 0;
  double scaledTime_ = 0;
  double realTime_ = 0;
  double fixedAccumulator_ = 0;
  bool inFixedStep_ = false;
  // The step's contact events, copied out because the callbacks may run the next search
  // (a load, a rebuild); kept between steps so that copying allocates nothing.
  std::vector<ContactEvent> contactEvents_;
  float timeScale_ = 1;
  float listenerVolume_ = 1;
  PlayerSettings settings_;
  bool quitRequested_ = false;
  bool muted_ = false;
  std::string notice_;
  double noticeUntil_ = 0;  // real time
  bool focusLost_ = false;
  bool effectsPaused_ = false;  // what the sound was last told

  Input input_;
  std::mt19937 random_;
  unsigned seed_ = 0;  // every scene's draws start from it
  std::deque<double> forcedRandom_;
  std::deque<std::pair<bool, std::string>> forcedSaves_;
  std::set<std::string> warned_;
  std::map<std::string, bool> spriteCache_;
  std::map<std::type_index, std::unique_ptr<EngineExtension>> extensions_;
  std::vector<EngineExtension*> extensionsThisFrame_;  // reused: a frame allocates nothing
};

}  // namespace sw
