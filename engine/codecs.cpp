/*
 * Holds the value conversions that need more than a few lines: float and string text, references,
 * sprites, clips and bindings. Readers turn bad JSON into a FieldError that says what was
 * expected. A binding is checked against the type registry and its target while it is read, so a
 * wrong call fails there and not when the button is pressed.
 */
#include "engine/codecs.h"

#include "core/float_text.h"
#include "engine/reflection.h"

namespace sw {

std::string formatFloat(float value) { return shortestFloatText(value); }

// The replace handler puts a substitute character in place of invalid UTF-8, where the default
// would throw. Valid non-ASCII text stays unescaped.
std::string formatString(const std::string& text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Integers, signed or not, reach the default case; a number such as 2.0 is stored as a float and
// called "a fraction".
const char* jsonTypeName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::number_float:
      return "a fraction";
    default:
      return "a number";
  }
}

// The caller must have checked the array's size, since indexing a const array past its end is
// undefined. The context is just there to fill the parameter; reading a float resolves no
// references.
float readComponent(const Json& j, size_t index) {
  NoReferences none;
  try {
    return Codec<float>::read(j[index], none);
  } catch (const FieldError& e) {
    throw FieldError("component " + std::to_string(index) + ": " + e.what());
  }
}

GameObject* readReference(const Json& j, ValueContext& ctx) {
  if (j.is_null()) return nullptr;
  if (!j.is_string()) throw FieldError(std::string("expected \"@path\" or null, got ") + jsonTypeName(j));
  const auto& text = j.get_ref<const std::string&>();
  if (text.empty() || text[0] != '@') throw FieldError("a reference starts with @: \"" + text + "\"");
  return &ctx.resolve(text.substr(1));
}

// Null, "" and "none" all mean no sprite. Whether the file exists is not tested here; the "assets"
// rule does that.
Sprite Codec<Sprite>::read(const Json& j, ValueContext&) {
  if (j.is_null()) return {};
  if (!j.is_string()) throw FieldError(std::string("expected a sprite path, got ") + jsonTypeName(j));
  auto path = j.get<std::string>();
  if (path.empty() || path == "none") return {};
  if (!isSafeAssetPath(path)) throw FieldError("sprite path \"" + path + "\" must stay under assets/");
  return {path};
}

SoundClip Codec<SoundClip>::read(const Json& j, ValueContext&) {
  if (j.is_null()) return {};
  if (!j.is_string()) throw FieldError(std::string("expected a clip name, got ") + jsonTypeName(j));
  auto name = j.get<std::string>();
  if (name.empty() || name == "none") return {};
  if (!isSafeAssetPath(name)) throw FieldError("clip name \"" + name + "\" must stay under assets/");
  return {name};
}

Binding Codec<Binding>::read(const Json& j, ValueContext& ctx) {
  if (!j.is_object()) throw FieldError("expected {\"target\": \"@path\", \"call\": \"Script.op\"}");
  for (auto& [key, value] : j.items())
    if (key != "target" && key != "call" && key != "arg") throw FieldError("unknown key \"" + key + "\"");
  Binding b;
  if (!j.contains("target") || !j.contains("call")) throw FieldError("a binding needs target and call");
  b.target = ObjectRef(readReference(j["target"], ctx));
  // readReference lets null through as an unset reference, so a binding has to refuse it here,
  // before the target is dereferenced below.
  if (!b.target) throw FieldError("a binding needs a target object");
  if (!j["call"].is_string()) throw FieldError("call: expected \"Script.op\"");
  b.call = j["call"].get<std::string>();
  // A missing argument becomes null, which readArgument turns into the zero value of its type.
  b.arg = j.contains("arg") ? j["arg"] : Json();
  auto dot = b.call.find('.');
  if (dot == std::string::npos) throw FieldError("call \"" + b.call + "\": expected Script.op");
  std::string typeName = b.call.substr(0, dot), opName = b.call.substr(dot + 1);
  // GameObject is handled before the registry lookup, as its one operation acts on the object
  // itself and needs no component.
  if (typeName == "GameObject") {
    if (opName != "SetActive") throw FieldError("call \"" + b.call + "\": GameObject has only SetActive");
    return b;
  }
  const ComponentType* type = TypeRegistry::instance().find(typeName);
  if (!type) throw FieldError("call \"" + b.call + "\": unknown type " + typeName);
  if (!type->op(opName))
    throw FieldError("call \"" + b.call + "\": " + typeName + " has no operation " + opName);
  // A known operation is not enough: the target object must carry a component of that type.
  bool found = false;
  for (auto& c : b.target->components())
    if (c->typeName() == typeName) found = true;
  if (!found) throw FieldError("call \"" + b.call + "\": @" + b.target->path() + " has no " + typeName);
  return b;
}

// Gives text such as {@A/B Script.op 3}, which is not JSON and which read does not accept.
std::string Codec<Binding>::write(const Binding& b) {
  return "{" + formatRef(b.target.tryGet()) + " " + b.call + (b.arg.is_null() ? "" : " " + b.arg.dump()) +
         "}";
}

}  // namespace sw
