#pragma once
// Scene files: JSON objects with components and fields by name (see docs/scene-files.md).
// Every problem is reported with its place: file, object path, component and field.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/codecs.h"

namespace sw {

class Engine;
class Scene;

struct SceneLoadResult {
  std::unique_ptr<Scene> scene;     // null when there were errors
  std::vector<std::string> errors;  // each names its place
};

inline constexpr size_t kMaxSceneFileBytes = 16 * 1024 * 1024;
inline constexpr int kMaxSceneDepth = 64;  // JSON nesting, objects within objects included

SceneLoadResult loadSceneFile(Engine& engine, const std::filesystem::path& file, int buildIndex);
SceneLoadResult loadSceneText(Engine& engine, const std::string& text, const std::string& fileLabel,
                              int buildIndex, const std::string& sceneName);

// Parses JSON with `//` comments, a depth cap and duplicate keys refused; errors give line:column.
nlohmann::json parseJsonFile(const std::string& text, const std::string& fileLabel, int maxDepth);

// Resolves `@path` against a scene: the path must name exactly one object.
class SceneResolver : public ValueContext {
 public:
  explicit SceneResolver(const Scene& scene) : scene_(scene) {}
  GameObject& resolve(const std::string& path) override;

 private:
  const Scene& scene_;
};

}  // namespace sw
