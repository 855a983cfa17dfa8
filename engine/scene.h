#pragma once
// A running scene: its object tree, its scripts in creation order, and the registries of the
// components that the engine steps (trigger areas, animators, sound sources, cameras).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/scheduler.h"

namespace sw {

class Engine;
class Script;
class TriggerArea;
class Animator;
class SoundSource;
class Camera;
class Rect;
class ContactWorld;
class PausePanel;

class Scene {
 public:
  Scene(Engine& engine, int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return *engine_; }
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }

  GameObject& addRoot(std::unique_ptr<GameObject> object);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Every object in depth-first scene order.
  const std::vector<GameObject*>& objects() const { return objects_; }

  GameObject* findWithTag(const std::string& tag) const;  // first active in scene order
  GameObject* findByName(const std::string& name) const;  // first active with the name
  // The objects at a path of names from the root ("A/B/C").
  std::vector<GameObject*> findPath(const std::string& path) const;

  // Called once the tree is built: indexes objects and registers components.
  void index();
  // Creation of every script of the active objects, in scene order.
  void createActiveScripts();
  // An object became active in the scene: create the scripts below it not yet created.
  void activated(GameObject& object);
  // An object became inactive in the scene: its routines (and those below it) stop.
  void deactivated(GameObject& object);
  // First-frame steps of created scripts whose objects are active.
  void runPendingStarts();
  void ensureStarted(Script& script);

  const std::vector<Script*>& scripts() const { return scripts_; }
  const std::vector<TriggerArea*>& areas() const { return areas_; }
  const std::vector<Animator*>& animators() const { return animators_; }
  const std::vector<SoundSource*>& soundSources() const { return sounds_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Rect*>& rects() const { return rects_; }
  const std::vector<PausePanel*>& pausePanels() const { return pausePanels_; }
  // Whether a pause panel is shown, and whether OBJECT lies inside a shown one (itself included).
  bool pausedByPanel() const;
  bool insideShownPausePanel(const GameObject& object) const;
  // The first active camera that is not a rig (with none, the live rig): the view that is drawn
  // and that turns screen points into world points.
  Camera* mainCamera() const;
  // The active rig activated most recently (rigs active since the load rank in scene order, the
  // first one first); null when no rig is active. The main camera takes its place every frame.
  Camera* liveRig() const;

  // Named float properties of the sky material of the scene's render settings: scripts write
  // them, the renderer reads them (the background fade's "_Value"). Unset until written.
  void setSkyFloat(const std::string& property, float value) { skyFloats_[property] = value; }
  std::optional<float> skyFloat(const std::string& property) const {
    auto it = skyFloats_.find(property);
    if (it == skyFloats_.end()) return std::nullopt;
    return it->second;
  }

  ContactWorld& contacts() { return *contacts_; }
  Scheduler& scheduler() { return scheduler_; }

 private:
  void createScriptsOf(GameObject& object);

  Engine* engine_;
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<GameObject*> objects_;
  std::vector<Script*> scripts_;  // creation order
  std::vector<Script*> pendingStarts_;
  std::vector<TriggerArea*> areas_;
  std::vector<Animator*> animators_;
  std::vector<SoundSource*> sounds_;
  std::vector<Camera*> cameras_;
  std::vector<Rect*> rects_;
  std::vector<PausePanel*> pausePanels_;
  std::unique_ptr<ContactWorld> contacts_;
  Scheduler scheduler_;
  std::map<std::string, float> skyFloats_;
  std::map<const Camera*, long> cameraActivations_;  // the last activation of each camera, from 1
  long activationCount_ = 0;
};

}  // namespace sw
