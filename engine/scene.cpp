/*
 * Keeps a scene's object tree, the flat lists derived from it, and the order in which scripts are
 * created and started. index() walks the finished tree and fills the lists that tag and name
 * lookups, camera choice and pause checks read. createActiveScripts() and activated() create
 * scripts and queue them for runPendingStarts(), which starts those that are enabled and active.
 * Creation and queued starts stop as soon as the engine reports a pending load.
 */
#include "engine/scene.h"

#include <algorithm>
#include <functional>

#include "engine/animator.h"
#include "engine/components.h"
#include "engine/contacts.h"
#include "engine/engine.h"
#include "engine/script.h"

namespace sw {

Scene::Scene(Engine& engine, int buildIndex, std::string name)
    : engine_(&engine),
      buildIndex_(buildIndex),
      name_(std::move(name)),
      contacts_(std::make_unique<ContactWorld>()) {}

Scene::~Scene() = default;

// The returned reference survives later additions, because the vector holds pointers; lookups
// through objects_ miss the object until index() runs.
GameObject& Scene::addRoot(std::unique_ptr<GameObject> object) {
  roots_.push_back(std::move(object));
  return *roots_.back();
}

// Rebuilds each list from empty, so a second call leaves no duplicates. The lists hold raw
// pointers into the tree. An object's order is its depth-first position: root A with child B, then
// root C, get 0, 1 and 2.
void Scene::index() {
  objects_.clear();
  areas_.clear();
  animators_.clear();
  sounds_.clear();
  cameras_.clear();
  rects_.clear();
  pausePanels_.clear();
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    o.order = static_cast<int>(objects_.size());
    objects_.push_back(&o);
    for (auto& c : o.components()) {
      Component* comp = c.get();
      if (auto* a = dynamic_cast<TriggerArea*>(comp)) areas_.push_back(a);
      if (auto* a = dynamic_cast<Animator*>(comp)) animators_.push_back(a);
      if (auto* s = dynamic_cast<SoundSource*>(comp)) sounds_.push_back(s);
      if (auto* cam = dynamic_cast<Camera*>(comp)) cameras_.push_back(cam);
      if (auto* r = dynamic_cast<Rect*>(comp)) rects_.push_back(r);
      if (auto* p = dynamic_cast<PausePanel*>(comp)) pausePanels_.push_back(p);
    }
    for (auto& child : o.children()) visit(*child);
  };
  for (auto& root : roots_) visit(*root);
  // Must follow the walk, since it needs the complete list of areas.
  contacts_->rebuild(areas_);
}

bool Scene::pausedByPanel() const {
  for (const PausePanel* p : pausePanels_)
    if (p->enabled() && p->gameObject().activeInHierarchy()) return true;
  return false;
}

bool Scene::insideShownPausePanel(const GameObject& object) const {
  if (pausePanels_.empty() || !object.activeInHierarchy()) return false;
  for (const GameObject* o = &object; o; o = o->parent())
    if (const auto* p = o->tryComponent<PausePanel>(); p && p->enabled()) return true;
  return false;
}

GameObject* Scene::findWithTag(const std::string& tag) const {
  for (GameObject* o : objects_)
    if (o->tag() == tag && o->activeInHierarchy()) return o;
  return nullptr;
}

GameObject* Scene::findByName(const std::string& name) const {
  for (GameObject* o : objects_)
    if (o->name() == name && o->activeInHierarchy()) return o;
  return nullptr;
}

// Splits the path at '/' and narrows the tree level by level, keeping every match. With two
// children B under A, "A/B" returns both, so callers that need one object must check the size.
// Unlike findByName(), it also returns inactive objects.
std::vector<GameObject*> Scene::findPath(const std::string& path) const {
  std::vector<std::string> names;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    names.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::vector<GameObject*> level;
  for (auto& r : roots_)
    if (r->name() == names[0]) level.push_back(r.get());
  for (size_t i = 1; i < names.size() && !level.empty(); ++i) {
    std::vector<GameObject*> next;
    for (GameObject* o : level)
      for (auto& child : o->children())
        if (child->name() == names[i]) next.push_back(child.get());
    level = std::move(next);
  }
  return level;
}

Camera* Scene::mainCamera() const {
  for (Camera* c : cameras_)
    if (!c->rig && c->enabled() && c->gameObject().activeInHierarchy()) return c;
  return liveRig();
}

// Rigs without a recorded activation rank as 0 and recorded ones count from 1. The strict
// comparison keeps the first of equals: with rigs P and Q both at 0, P is live; once Q is
// activated and gets 1, Q takes over.
Camera* Scene::liveRig() const {
  Camera* live = nullptr;
  // Below 0, so that a rig with no recorded activation can still be chosen.
  long liveActivation = -1;
  for (Camera* c : cameras_) {
    if (!c->rig || !c->enabled() || !c->gameObject().activeInHierarchy()) continue;
    auto it = cameraActivations_.find(c);
    const long activation = it == cameraActivations_.end() ? 0 : it->second;
    if (activation > liveActivation) {
      live = c;
      liveActivation = activation;
    }
  }
  return live;
}

void Scene::createScriptsOf(GameObject& object) {
  // Index loop: a creation step may activate objects, which creates their scripts at once.
  for (size_t i = 0; i < object.components().size(); ++i) {
    auto* script = dynamic_cast<Script*>(object.components()[i].get());
    if (!script || script->created_) continue;
    if (engine_->loadPending()) return;
    // Set before onCreate() runs, so that a nested call for the same object does not create the
    // script twice. The script is created even if disabled; only its start waits for that.
    script->created_ = true;
    scripts_.push_back(script);
    pendingStarts_.push_back(script);
    engine_->guard(*script, "create", [script] { script->onCreate(); });
  }
}

void Scene::createActiveScripts() {
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (engine_->loadPending()) return;
    if (objects_[i]->activeInHierarchy()) createScriptsOf(*objects_[i]);
  }
}

void Scene::activated(GameObject& object) {
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    // An inactive child ends the descent, so its scripts wait until it is activated itself.
    if (!o.activeSelf()) return;
    // Numbered before the scripts are created, so that their creation steps already see this
    // camera's new rank.
    if (auto* camera = o.tryComponent<Camera>()) cameraActivations_[camera] = ++activationCount_;
    createScriptsOf(o);
    for (size_t i = 0; i < o.children().size(); ++i) visit(*o.children()[i]);
  };
  visit(object);
}

void Scene::deactivated(GameObject& object) { scheduler_.stopRoutinesUnder(object); }

// The flag is set before onStart(), so a start that leads back here does not run twice. A script
// started through a direct call stays queued, and runPendingStarts() skips it.
void Scene::ensureStarted(Script& script) {
  if (script.started_) return;
  script.started_ = true;
  engine_->guard(script, "start", [&script] { script.onStart(); });
}

void Scene::runPendingStarts() {
  while (!pendingStarts_.empty()) {
    std::vector<Script*> batch;
    // The swap leaves the queue empty, so whatever is in it after the loop was created by these
    // starts.
    batch.swap(pendingStarts_);
    std::vector<Script*> waiting;
    for (Script* s : batch) {
      if (s->started_) continue;
      if (engine_->loadPending()) return;
      if (!s->enabled() || !s->gameObject().activeInHierarchy()) {
        waiting.push_back(s);
        continue;
      }
      ensureStarted(*s);
    }
    // Starts may create more scripts; those run in this same pass, the inactive wait.
    if (pendingStarts_.empty()) {
      pendingStarts_ = std::move(waiting);
      return;
    }
    // The waiting scripts were created earlier, so they go in front to keep creation order. If A
    // is inactive and B's start creates C, the queue becomes A, C and another pass starts C.
    pendingStarts_.insert(pendingStarts_.begin(), waiting.begin(), waiting.end());
    bool anyRunnable = std::any_of(pendingStarts_.begin(), pendingStarts_.end(), [](Script* s) {
      return !s->started_ && s->enabled() && s->gameObject().activeInHierarchy();
    });
    // Without this check, a queue holding only inactive or disabled scripts would loop forever.
    if (!anyRunnable) return;
  }
}

}  // namespace sw
