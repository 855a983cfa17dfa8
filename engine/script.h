#pragma once
// The base of every game script. Scripts see the engine only through this class and the
// components of their objects.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/components.h"
#include "engine/object.h"
#include "engine/refs.h"
#include "engine/routine.h"

namespace sw {

class PreferenceStore;
struct PlayerSettings;

class Script : public Component {
 public:
  // Callbacks. Creation runs when the object is first active in the scene; the first-frame
  // step runs before the script's first fixed step, contact, tap or update.
  virtual void onCreate() {}
  virtual void onStart() {}
  virtual void onUpdate() {}
  virtual void onFixedStep() {}
  virtual void onContactEnter(TriggerArea& /*other*/) {}
  virtual void onContactStay(TriggerArea& /*other*/) {}
  virtual void onContactLeave(TriggerArea& /*other*/) {}
  virtual void onTap() {}
  virtual void onDrag() {}
  virtual void onRelease() {}
  // Whether a tap would do something now: the interact key skips scripts that answer no (an
  // area that only reacts to being walked into). Asked only of classes with their own onTap.
  virtual bool answersTap() const { return true; }

  Script* asScript() override { return this; }
  bool created() const { return created_; }
  bool started() const { return started_; }

 protected:
  // Lookups. Empty references when nothing matches.
  ObjectRef findWithTag(const std::string& tag) const;  // first active object with the tag
  ObjectRef findByName(const std::string& name) const;  // an active object with the name
  // Checked component lookups on this script's own object.
  template <class T>
  T& component() const {
    return gameObject().component<T>();
  }
  template <class T>
  T* tryComponent() const {
    return gameObject().tryComponent<T>();
  }

  // Time.
  float deltaTime() const;  // frame time × time scale (the fixed step inside fixed steps)
  float timeScale() const;
  void setTimeScale(float scale);
  int frameCount() const;

  // Scheduling: an operation of this script by name after scaled seconds; stepped routines
  // that stop when this object is deactivated.
  void invoke(const std::string& operation, float seconds);
  void startRoutine(Routine routine);

  // Scenes.
  void loadScene(int buildIndex);
  int currentSceneIndex() const;
  const std::vector<int>& stageScenes() const;  // the stages' build indexes, in play order

  // Services.
  void log(const std::string& line) const;
  void logError(const std::string& line) const;
  int randomRange(int minInclusive, int maxExclusive) const;
  float randomRange(float minInclusive, float maxInclusive) const;
  int getPrefInt(const std::string& key) const;
  bool setPrefInt(const std::string& key, int value) const;  // false: not kept (see Engine)
  bool pointerOverUI() const;
  Vec3 pointerWorldPosition() const;
  bool keyPressed(const std::string& key) const;  // went down this frame
  bool keyHeld(const std::string& key) const;
  bool pointerHeld() const;  // the pointer (finger, mouse button) is down

  // The player's settings (engine/settings.h). With STORE the change is also kept in the
  // preference file; without, it only takes effect for now.
  const PlayerSettings& playerSettings() const;
  void changeSetting(std::string_view key, int value, bool store = true) const;

  // The machine.
  void keepScreenOn() const;
  // Only plain http and https addresses leave the game; others are logged and refused.
  void openLink(const std::string& address) const;
  void quit() const;
  float listenerVolume() const;
  void setListenerVolume(float volume) const;  // 0..1, for every source
  bool isDevelopmentBuild() const;
  // The game so far, written to a new file for a bug report: its path, or empty with WHY set.
  std::filesystem::path saveRecording(std::string& why) const;
  // Full screen at the reference 720 x 1280, or at the device's width and the reference aspect.
  void useReferenceScreen() const;
  void fitScreenToDeviceWidth() const;

 private:
  friend class Scene;
  bool created_ = false;
  bool started_ = false;
};

}  // namespace sw
