#pragma once
// `stairwell check`: loads every scene of the build list and checks the stage data against
// what the scripts need. Script folders add their own rules with registerStageCheck.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/scene.h"

namespace sw {

class Engine;

class CheckReport {
 public:
  // One problem: where (an object, and a component and field when they matter) and what.
  void problem(const GameObject& object, const std::string& component, const std::string& field,
               const std::string& message);
  void problem(const std::string& place, const std::string& message);
  void setScene(std::string label) { scene_ = std::move(label); }
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::string scene_;
  std::vector<std::string> problems_;
};

using StageCheck = std::function<void(Engine&, const Scene&, CheckReport&)>;

// Calls f(object, component) for every object of the scene that carries a T.
template <class T, class F>
void forEachComponent(const Scene& scene, F&& f) {
  for (GameObject* object : scene.objects())
    if (T* component = object->template tryComponent<T>()) f(*object, *component);
}
void registerStageCheck(const std::string& name, StageCheck check);

// Returns every problem found; an empty list means the stages are sound.
std::vector<std::string> checkStages(const std::filesystem::path& scenesDir,
                                     const std::filesystem::path& assetsDir);
int runCheck(const std::filesystem::path& scenesDir, const std::filesystem::path& assetsDir,
             std::ostream& out);

}  // namespace sw
