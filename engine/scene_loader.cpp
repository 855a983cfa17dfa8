/*
 * Turns scene JSON into a Scene in two passes. The first builds the objects and attaches their
 * components, queuing each component's field values; the second sets those fields once the whole
 * tree exists, so that an @path may name an object that appears later in the file. Problems found
 * while building are gathered in the Builder instead of ending the load at the first one, and a
 * scene is returned only if there were none. The parsed JSON has to stay alive through both
 * passes, because the queue points into it.
 */
#include "engine/scene_loader.h"

#include "core/read_file.h"

#include <deque>
#include <fstream>
#include <optional>
#include <set>

#include "core/json.h"
#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/reflection.h"
#include "engine/scene.h"

namespace sw {

namespace {

// Its messages already begin with the file label, so the catch blocks add them to the error list
// as they are instead of passing them through Builder::error().
class JsonFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Field values waiting for the second pass. The desc pointer refers into parsed JSON owned by the
// caller, and the file is stored per entry because the Builder's current file has moved on by the
// time the fields are set.
struct PendingFields {
  Component* component;
  const Json* desc;
  std::string place;
  std::string file;  // the file the component came from (a scene or a file it includes)
};

// Call object() and overrides() first, in file order, and setFields() last. The queue order
// decides which value wins when a field is given twice.
class Builder {
 public:
  Builder(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

  void error(const std::string& place, const std::string& message) { errorIn(file_, place, message); }
  // Gives "a.json: object A/B: message", or "a.json: message" when the place is empty.
  void errorIn(const std::string& file, const std::string& place, const std::string& message) {
    errors.push_back(file + ": " + place + (place.empty() ? "" : ": ") + message);
  }
  // Objects of included files are reported under their own file.
  void setFile(std::string file) { file_ = std::move(file); }
  const std::string& file() const { return file_; }

  // Builds one object and, recursively, its children. An entry that is not an object or has no
  // usable name gives null and its contents are not examined; other problems are recorded and
  // building goes on, so that one load reports as many as it can.
  std::unique_ptr<GameObject> object(Scene& scene, const Json& desc, const std::string& parentPath,
                                     size_t index) {
    // Used until the name is known: the second root is "object 1", and the third child of A/B is
    // "A/B/#2".
    std::string where =
        parentPath.empty() ? "object " + std::to_string(index) : parentPath + "/#" + std::to_string(index);
    if (!desc.is_object()) {
      error(where, "expected an object");
      return nullptr;
    }
    std::string name;
    if (!desc.contains("name") || !desc["name"].is_string() || desc["name"].get<std::string>().empty()) {
      error(where, "an object needs a non-empty \"name\"");
      return nullptr;
    }
    name = desc["name"].get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    std::string place = "object " + path;
    if (name.find('/') != std::string::npos) error(place, "a name cannot hold '/' (paths use it)");
    // Refusing unknown keys makes a misspelt "children" an error instead of a silently missing
    // subtree.
    for (auto& [key, value] : desc.items()) {
      static const std::set<std::string> known{"name",     "tag",   "active",     "position",
                                               "rotation", "scale", "components", "children"};
      if (!known.count(key)) error(place, "unknown key \"" + key + "\"");
    }
    std::string tag = "Untagged";
    if (desc.contains("tag")) {
      if (desc["tag"].is_string())
        tag = desc["tag"].get<std::string>();
      else
        error(place + ", tag", "expected a string");
    }
    auto object = std::make_unique<GameObject>(scene, name, tag);
    read<bool>(desc, "active", place, [&](bool v) { object->initActive(v); });
    read<Vec3>(desc, "position", place, [&](Vec3 v) { object->setLocalPosition(v); });
    read<float>(desc, "rotation", place, [&](float v) { object->setLocalRotation(v); });
    read<Vec2>(desc, "scale", place, [&](Vec2 v) { object->setLocalScale(v); });
    if (desc.contains("components")) {
      const Json& list = desc["components"];
      if (!list.is_array())
        error(place + ", components", "expected a list");
      else
        for (auto& c : list) component(*object, c, place);
    }
    if (desc.contains("children")) {
      const Json& list = desc["children"];
      if (!list.is_array())
        error(place + ", children", "expected a list");
      else
        for (size_t i = 0; i < list.size(); ++i)
          if (auto child = this->object(scene, list[i], path, i)) object->addChild(std::move(child));
    }
    return object;
  }

  void component(GameObject& object, const Json& desc, const std::string& place) {
    if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string()) {
      error(place, "a component needs a \"type\"");
      return;
    }
    const std::string typeName = desc["type"].get<std::string>();
    const ComponentType* type = TypeRegistry::instance().find(typeName);
    if (!type) {
      error(place + ", component " + typeName, "unknown component type");
      return;
    }
    Component& c = object.attach(type->instantiate(), &type->name);
    // Only queued here: a field may refer to an object that has not been built yet.
    pending_.push_back({&c, &desc, place + ", component " + typeName, file_});
  }

  // Field values of an include's "set": {"PATH": {"Type": {field: value}}}, applied after the
  // included file's own values.
  void overrides(Scene& scene, const Json& set, const std::string& place) {
    if (!set.is_object()) {
      error(place + ", set", "expected {\"PATH\": {\"Type\": {\"field\": value}}}");
      return;
    }
    for (auto& [path, types] : set.items()) {
      // Searches every root added so far, not just those of the include, so a root of the same
      // name elsewhere in the scene makes the path ambiguous and is reported.
      auto found = scene.findPath(path);
      if (found.size() != 1 || !types.is_object()) {
        error(place + ", set " + path, found.size() != 1
                                           ? "names " + std::to_string(found.size()) + " objects"
                                           : "expected {\"Type\": {\"field\": value}}");
        continue;
      }
      for (auto& [typeName, fields] : types.items())
        overrideComponent(*found.front(), typeName, fields, place + ", set " + path);
    }
  }

  // Applies the entries in queue order, so an include's "set" values, queued after the included
  // file's own, overwrite them. A field that fails is reported and the remaining fields are still
  // read.
  void setFields(Scene& scene) {
    SceneResolver resolver(scene);
    for (auto& p : pending_) {
      const ComponentType* type = TypeRegistry::instance().find(p.component->typeName());
      for (auto& [key, value] : p.desc->items()) {
        // The key "type" chose the component and is not a field.
        if (key == "type") continue;
        const FieldInfo* field = type->field(key);
        if (!field) {
          errorIn(p.file, p.place + ", field " + key, "unknown field");
          continue;
        }
        try {
          field->read(*p.component, value, resolver);
        } catch (const FieldError& e) {
          errorIn(p.file, p.place + ", field " + key, e.what());
        } catch (const EngineError& e) {
          errorIn(p.file, p.place + ", field " + key, e.what());
        }
      }
      // Done after the fields of this entry, because the controller path is one of them. An
      // animator that also has a "set" entry is prepared again with the values it holds then.
      if (auto* animator = dynamic_cast<Animator*>(p.component)) {
        // prepareAnimator() reports through error(), which uses the current file.
        file_ = p.file;
        prepareAnimator(*animator, p.place);
      }
    }
  }

  void prepareAnimator(Animator& animator, const std::string& place) {
    const std::string& path = animator.controllerPath();
    // An animator without a controller path is allowed and gets no controller.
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
    // setController() returns a problem text when it refuses the controller, and nothing
    // otherwise.
    if (auto problem = animator.setController(std::move(controller)))
      error(place + ", field controller", *problem);
  }

  std::vector<std::string> errors;

 private:
  // Queues the values for the first component of that type; a second one of the same type on the
  // object cannot be reached this way.
  void overrideComponent(GameObject& object, const std::string& typeName, const Json& fields,
                         const std::string& place) {
    for (auto& c : object.components()) {
      if (c->typeName() != typeName) continue;
      // Leaves the loop for the error below, which picks its message by the same test.
      if (!fields.is_object()) break;
      pending_.push_back({c.get(), &fields, place + ", component " + typeName, file_});
      return;
    }
    error(place + ", component " + typeName,
          fields.is_object() ? "the object has no such component" : "expected {\"field\": value}");
  }

  // Reads an object's own value at once, while the tree is still incomplete, which is why it gets
  // NoReferences instead of a SceneResolver. An absent key leaves the object's default, and a bad
  // value is reported without calling apply.
  template <class T, class F>
  void read(const Json& desc, const char* key, const std::string& place, F&& apply) {
    if (!desc.contains(key)) return;
    NoReferences none;
    try {
      apply(Codec<T>::read(desc[key], none));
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

// Keeps an included file's JSON for the queued fields that point into it, with the label its
// errors are reported under.
struct IncludedFile {
  std::string label;
  Json content;
};

// The key alone decides, so an entry with a malformed include is reported as an include and not as
// an object without a name.
bool isIncludeEntry(const Json& entry) { return entry.is_object() && entry.contains("include"); }

// Reads a file of shared objects named by an {"include": "common/x.json"} entry of a scene's
// object list (a path under the scenes folder); problems are reported as the scene's.
std::optional<IncludedFile> readInclude(Engine& engine, const Json& entry, const std::string& place,
                                        Builder& builder) {
  const Json& name = entry["include"];
  // One key is allowed, or two if one of them is "set"; {"include": "x.json", "tag": "T"} has two
  // keys without "set" and is refused.
  bool onlyKnownKeys = entry.size() == (entry.contains("set") ? 2u : 1u);
  if (!onlyKnownKeys || !name.is_string() || !isSafeAssetPath(name.get<std::string>())) {
    builder.error(place, "an include holds a file name under the scenes folder and optionally \"set\", got " +
                             entry.dump());
    return std::nullopt;
  }
  const std::string label = (engine.scenesDir() / name.get<std::string>()).string();
  auto read = readBoundedFile(label, kMaxSceneFileBytes);
  if (!read) {
    builder.error(place, "cannot read " + read.problem().text());
    return std::nullopt;
  }
  const std::string& text = read.value();
  try {
    Json part = parseJsonFile(text, label, kMaxSceneDepth);
    if (!part.is_object() || part.size() != 1 || !part.contains("objects") || !part["objects"].is_array())
      throw JsonFileError(label + ": an included file holds only {\"objects\": [...]}");
    // Includes go one level deep, so files cannot include each other in a circle.
    for (auto& object : part["objects"])
      if (isIncludeEntry(object)) throw JsonFileError(label + ": an included file cannot include others");
    return IncludedFile{label, std::move(part)};
  } catch (const std::exception& e) {
    builder.errors.push_back(e.what());
    return std::nullopt;
  }
}

}  // namespace

// Returns the document or throws a JsonFileError that begins with the file label. The first two
// kinds have messages of their own; a malformed text falls through to the code below, which adds
// the position if there is one.
Json parseJsonFile(const std::string& text, const std::string& fileLabel, int maxDepth) {
  auto parsed = json::parse(text, {maxDepth, true});
  if (parsed) return std::move(parsed.value());
  const json::ParseError& e = parsed.problem();
  switch (e.kind) {
    case json::ParseError::Kind::TooDeep:
      throw JsonFileError(fileLabel + ": nesting deeper than " + std::to_string(maxDepth) + " levels");
    case json::ParseError::Kind::DuplicateKey:
      throw JsonFileError(fileLabel + ": duplicate key \"" + e.key + "\"");
    case json::ParseError::Kind::Malformed:
      break;
  }
  // Drops whatever the parser put before "parse error", and keeps the whole detail when those
  // words are absent.
  const auto cut = e.detail.find("parse error");
  const std::string detail = cut == std::string::npos ? e.detail : e.detail.substr(cut);
  if (e.line == 0) throw JsonFileError(fileLabel + ": malformed JSON: " + detail);
  throw JsonFileError(fileLabel + ": malformed JSON at line " + std::to_string(e.line) + ", column " +
                      std::to_string(e.column) + ": " + detail);
}

// Throws FieldError for no match or several, which setFields() reports at the field that held the
// reference.
GameObject& SceneResolver::resolve(const std::string& path) {
  auto found = scene_.findPath(path);
  if (found.empty()) throw FieldError("@" + path + " names no object");
  if (found.size() > 1) throw FieldError("@" + path + " names " + std::to_string(found.size()) + " objects");
  return *found.front();
}

// Checks and parses the text, builds the objects with includes expanded in place, then sets the
// fields. Any error leaves result.scene null. Indexing the scene and creating its scripts are left
// to the caller.
SceneLoadResult loadSceneText(Engine& engine, const std::string& text, const std::string& fileLabel,
                              int buildIndex, const std::string& sceneName) {
  SceneLoadResult result;
  // Text can also be passed in directly, without the bounded read that loadSceneFile() does.
  if (text.size() > kMaxSceneFileBytes) {
    result.errors.push_back(fileLabel + ": file larger than " + std::to_string(kMaxSceneFileBytes) +
                            " bytes");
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
  // An unknown key makes the load fail in the end, but building continues to collect further
  // errors.
  for (auto& [key, value] : root.items())
    if (key != "objects") builder.error("", "unknown key \"" + key + "\"");
  auto scene = std::make_unique<Scene>(engine, buildIndex, sceneName);
  // {"include": FILE} entries stand for the objects of that file (the parts every stage
  // shares), in place; the files' JSON must outlive the build.
  std::deque<IncludedFile> included;
  const Json& objects = root["objects"];
  for (size_t i = 0; i < objects.size(); ++i) {
    if (!isIncludeEntry(objects[i])) {
      if (auto object = builder.object(*scene, objects[i], "", i)) scene->addRoot(std::move(object));
      continue;
    }
    auto part = readInclude(engine, objects[i], "object " + std::to_string(i), builder);
    if (!part) continue;
    const IncludedFile& file = included.emplace_back(std::move(*part));
    builder.setFile(file.label);
    const Json& shared = file.content["objects"];
    // Roots are numbered within the included file, matching the file label set above.
    for (size_t k = 0; k < shared.size(); ++k)
      if (auto object = builder.object(*scene, shared[k], "", k)) scene->addRoot(std::move(object));
    // Restored before the overrides, since the "set" values are written in the scene file and
    // their errors belong there.
    builder.setFile(fileLabel);
    if (objects[i].contains("set"))
      builder.overrides(*scene, objects[i]["set"], "object " + std::to_string(i));
  }
  {
    // The block ends the mute as soon as the fields are set, before the result is decided.
    TraceMute mute(engine);
    builder.setFields(*scene);
    // setFields() may have left the file of an animator's entry as the current one.
    builder.setFile(fileLabel);
  }
  // The partly built scene is destroyed on return, so callers get a complete scene or only errors.
  if (!builder.errors.empty()) {
    result.errors = builder.errors;
    return result;
  }
  result.scene = std::move(scene);
  return result;
}

// The scene is named after the file without its extension, "stage.json" giving "stage", while
// errors show the path as passed in.
SceneLoadResult loadSceneFile(Engine& engine, const std::filesystem::path& file, int buildIndex) {
  auto read = readBoundedFile(file, kMaxSceneFileBytes);
  if (!read) return {nullptr, {read.problem().text()}};
  return loadSceneText(engine, read.value(), file.string(), buildIndex, file.stem().string());
}

}  // namespace sw
