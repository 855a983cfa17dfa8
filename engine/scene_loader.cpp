#include "engine/scene_loader.h"

#include <fstream>
#include <set>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/reflection.h"
#include "engine/scene.h"

namespace sw {

namespace {

class JsonFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string lineColumn(const std::string& text, size_t byte) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

struct PendingFields {
  Component* component;
  const Json* spec;
  std::string place;
};

class Builder {
 public:
  Builder(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

  void error(const std::string& place, const std::string& message) {
    errors.push_back(file_ + ": " + place + (place.empty() ? "" : ": ") + message);
  }

  std::unique_ptr<GameObject> object(Scene& scene, const Json& spec, const std::string& parentPath, size_t index) {
    std::string where = parentPath.empty() ? "object " + std::to_string(index) : parentPath + "/#" + std::to_string(index);
    if (!spec.is_object()) {
      error(where, "expected an object");
      return nullptr;
    }
    std::string name;
    if (!spec.contains("name") || !spec["name"].is_string() || spec["name"].get<std::string>().empty()) {
      error(where, "an object needs a non-empty \"name\"");
      return nullptr;
    }
    name = spec["name"].get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    std::string place = "object " + path;
    if (name.find('/') != std::string::npos) error(place, "a name cannot hold '/' (paths use it)");
    for (auto& [key, value] : spec.items()) {
      static const std::set<std::string> known{"name", "tag", "active", "position", "rotation", "scale", "components", "children"};
      if (!known.count(key)) error(place, "unknown key \"" + key + "\"");
    }
    std::string tag = "Untagged";
    if (spec.contains("tag")) {
      if (spec["tag"].is_string())
        tag = spec["tag"].get<std::string>();
      else
        error(place + ", tag", "expected a string");
    }
    auto object = std::make_unique<GameObject>(scene, name, tag);
    read<bool>(spec, "active", place, [&](bool v) { object->initActive(v); });
    read<Vec3>(spec, "position", place, [&](Vec3 v) { object->setLocalPosition(v); });
    read<float>(spec, "rotation", place, [&](float v) { object->setLocalRotation(v); });
    read<Vec2>(spec, "scale", place, [&](Vec2 v) { object->setLocalScale(v); });
    if (spec.contains("components")) {
      const Json& list = spec["components"];
      if (!list.is_array()) error(place + ", components", "expected a list");
      else
        for (auto& c : list) component(*object, c, place);
    }
    if (spec.contains("children")) {
      const Json& list = spec["children"];
      if (!list.is_array()) error(place + ", children", "expected a list");
      else
        for (size_t i = 0; i < list.size(); ++i)
          if (auto child = this->object(scene, list[i], path, i)) object->addChild(std::move(child));
    }
    return object;
  }

  void component(GameObject& object, const Json& spec, const std::string& place) {
    if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string()) {
      error(place, "a component needs a \"type\"");
      return;
    }
    const std::string typeName = spec["type"].get<std::string>();
    const ComponentType* type = TypeRegistry::instance().find(typeName);
    if (!type) {
      error(place + ", component " + typeName, "unknown component type");
      return;
    }
    Component& c = object.attach(type->instantiate(), &type->name);
    pending_.push_back({&c, &spec, place + ", component " + typeName});
  }

  void setFields(Scene& scene) {
    SceneResolver resolver(scene);
    for (auto& p : pending_) {
      const ComponentType* type = TypeRegistry::instance().find(p.component->typeName());
      for (auto& [key, value] : p.spec->items()) {
        if (key == "type") continue;
        const FieldInfo* field = type->field(key);
        if (!field) {
          error(p.place + ", field " + key, "unknown field");
          continue;
        }
        try {
          field->read(*p.component, value, resolver);
        } catch (const FieldError& e) {
          error(p.place + ", field " + key, e.what());
        } catch (const EngineError& e) {
          error(p.place + ", field " + key, e.what());
        }
      }
      if (auto* animator = dynamic_cast<Animator*>(p.component)) prepareAnimator(*animator, p.place);
    }
  }

  void prepareAnimator(Animator& animator, const std::string& place) {
    const std::string& path = animator.controllerPath();
    if (path.empty()) return;
    if (!isSafeAssetPath(path)) {
      error(place + ", field controller", "path \"" + path + "\" must stay under assets/");
      return;
    }
    std::string problem;
    auto controller = loadAnimationController(engine_.assetsDir(), path, problem);
    if (!controller) {
      error(place + ", field controller", problem);
      return;
    }
    animator.setController(std::move(controller));
  }

  std::vector<std::string> errors;

 private:
  template <class T, class F>
  void read(const Json& spec, const char* key, const std::string& place, F&& apply) {
    if (!spec.contains(key)) return;
    struct : ValueContext {
      GameObject& resolve(const std::string&) override { throw FieldError("no references here"); }
    } none;
    try {
      apply(Codec<T>::read(spec[key], none));
    } catch (const FieldError& e) {
      error(place + ", " + key, e.what());
    }
  }

  Engine& engine_;
  std::string file_;
  std::vector<PendingFields> pending_;
};

// Unmutes the trace however the load ends.
struct TraceMute {
  explicit TraceMute(Engine& e) : engine(e) { engine.muteTrace(true); }
  ~TraceMute() { engine.muteTrace(false); }
  Engine& engine;
};

}  // namespace

Json parseJsonFile(const std::string& text, const std::string& fileLabel, int maxDepth) {
  std::vector<std::set<std::string>> keys;
  std::string duplicate;
  auto callback = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (depth > maxDepth) throw JsonFileError(fileLabel + ": nesting deeper than " + std::to_string(maxDepth) + " levels");
    if (event == Json::parse_event_t::object_start) keys.emplace_back();
    if (event == Json::parse_event_t::object_end && !keys.empty()) keys.pop_back();
    if (event == Json::parse_event_t::key && !keys.empty()) {
      auto key = parsed.get<std::string>();
      if (!keys.back().insert(key).second)
        throw JsonFileError(fileLabel + ": duplicate key \"" + key + "\"");
    }
    return true;
  };
  try {
    return Json::parse(text, callback, true, true);
  } catch (const Json::parse_error& e) {
    std::string what = e.what();
    auto cut = what.find("parse error");
    throw JsonFileError(fileLabel + ": malformed JSON at " + lineColumn(text, e.byte) + ": " +
                        (cut == std::string::npos ? what : what.substr(cut)));
  }
}

GameObject& SceneResolver::resolve(const std::string& path) {
  auto found = scene_.findPath(path);
  if (found.empty()) throw FieldError("@" + path + " names no object");
  if (found.size() > 1) throw FieldError("@" + path + " names " + std::to_string(found.size()) + " objects");
  return *found.front();
}

SceneLoadResult loadSceneText(Engine& engine, const std::string& text, const std::string& fileLabel,
                              int buildIndex, const std::string& sceneName) {
  SceneLoadResult result;
  if (text.size() > kMaxSceneFileBytes) {
    result.errors.push_back(fileLabel + ": file larger than " + std::to_string(kMaxSceneFileBytes) + " bytes");
    return result;
  }
  Json root;
  try {
    root = parseJsonFile(text, fileLabel, kMaxSceneDepth);
  } catch (const std::exception& e) {
    result.errors.push_back(e.what());
    return result;
  }
  Builder builder(engine, fileLabel);
  if (!root.is_object() || !root.contains("objects") || !root["objects"].is_array()) {
    builder.error("", "expected {\"objects\": [...]}");
    result.errors = builder.errors;
    return result;
  }
  for (auto& [key, value] : root.items())
    if (key != "objects") builder.error("", "unknown key \"" + key + "\"");
  auto scene = std::make_unique<Scene>(engine, buildIndex, sceneName);
  const Json& objects = root["objects"];
  for (size_t i = 0; i < objects.size(); ++i)
    if (auto object = builder.object(*scene, objects[i], "", i)) scene->addRoot(std::move(object));
  {
    TraceMute mute(engine);
    builder.setFields(*scene);
  }
  if (!builder.errors.empty()) {
    result.errors = builder.errors;
    return result;
  }
  result.scene = std::move(scene);
  return result;
}

SceneLoadResult loadSceneFile(Engine& engine, const std::filesystem::path& file, int buildIndex) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec) return {nullptr, {file.string() + ": cannot read the file"}};
  if (size > kMaxSceneFileBytes)
    return {nullptr, {file.string() + ": file larger than " + std::to_string(kMaxSceneFileBytes) + " bytes"}};
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return loadSceneText(engine, text, file.string(), buildIndex, file.stem().string());
}

}  // namespace sw
