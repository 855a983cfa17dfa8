/*
 * Maps each supported field type to a Codec with a name for messages, a strict read from JSON and
 * a write to text. Readers throw FieldError, and the wrappers around them put the item or
 * component number in front as the error passes outwards. References are looked up through the
 * ValueContext handed down the calls, so the same codecs serve places where objects can be named
 * and places where they cannot. The list codecs build on the codec of their element type, and the
 * write forms are for display, not all of them valid JSON.
 */
#pragma once
// Conversion of field values between scene-file JSON, the command runner and the trace.
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/components.h"
#include "engine/error.h"
#include "engine/math.h"
#include "engine/refs.h"

namespace sw {

using Json = nlohmann::json;

// A value that does not fit its field; the loader adds the place.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Resolves `@path` references while a scene loads or a command runs.
class ValueContext {
 public:
  virtual ~ValueContext() = default;
  // The one object at PATH (names from the scene root); throws FieldError otherwise.
  virtual GameObject& resolve(const std::string& path) = 0;
};

// Where no reference can be named (object values, animated fields, delayed calls): every
// reference is a FieldError with WHY.
class NoReferences : public ValueContext {
 public:
  // The pointer is kept, not the text, so WHY must outlive this object; a string literal does.
  explicit NoReferences(const char* why = "no references here") : why_(why) {}
  GameObject& resolve(const std::string&) override { throw FieldError(why_); }

 private:
  const char* why_;
};

std::string formatFloat(float value);          // shortest form that reads back as the same float
std::string formatString(const std::string&);  // JSON string
std::string componentTypeName(std::type_index type);
const char* jsonTypeName(const Json& j);

inline std::string formatRef(const GameObject* object) { return object ? "@" + object->path() : "null"; }

template <class T>
struct Codec;

// Arguments of operations default to the zero value when a binding gives none.
template <class T>
struct ArgumentDefault {
  // Null is accepted here even for types whose read refuses it: for an int32 argument null gives
  // 0, while Codec<int32_t>::read throws on null.
  static T readArgument(const Json& j, ValueContext& ctx) {
    if (j.is_null()) return T{};
    return Codec<T>::read(j, ctx);
  }
};

template <>
struct Codec<int32_t> : ArgumentDefault<int32_t> {
  static std::string name() { return "int32"; }
  static int32_t read(const Json& j, ValueContext&) {
    if (j.is_number_integer()) {
      // Unsigned values are compared as uint64 first, because a very large one read as int64 would
      // wrap to a negative number and could slip through the range test. 3000000000 is refused
      // here, as the limit is 2147483647.
      if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(v);
      } else {
        auto v = j.get<int64_t>();
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
          return static_cast<int32_t>(v);
      }
      throw FieldError("integer " + j.dump() + " is outside the int32 range");
    }
    // A float is refused even when it is whole, so 2.0 does not pass for 2. The message shows the
    // number itself, not just its type.
    if (j.is_number_float()) throw FieldError("expected an integer, got " + j.dump());
    throw FieldError(std::string("expected an integer, got ") + jsonTypeName(j));
  }
  static std::string write(int32_t v) { return std::to_string(v); }
};

template <>
struct Codec<float> : ArgumentDefault<float> {
  static std::string name() { return "float"; }
  static float read(const Json& j, ValueContext&) {
    if (!j.is_number()) throw FieldError(std::string("expected a number, got ") + jsonTypeName(j));
    double v = j.get<double>();
    // The range is tested while the value is still a double, because converting a double beyond
    // the float range is undefined. Integers are accepted too, so 1 reads as 1.0.
    if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max())
      throw FieldError("number " + j.dump() + " is outside the float range");
    return static_cast<float>(v);
  }
  static std::string write(float v) { return formatFloat(v); }
};

template <>
struct Codec<bool> : ArgumentDefault<bool> {
  static std::string name() { return "bool"; }
  static bool read(const Json& j, ValueContext&) {
    // Numbers are not taken as truth values: 0 and 1 are errors.
    if (!j.is_boolean()) throw FieldError(std::string("expected true or false, got ") + jsonTypeName(j));
    return j.get<bool>();
  }
  static std::string write(bool v) { return v ? "true" : "false"; }
};

template <>
struct Codec<std::string> : ArgumentDefault<std::string> {
  static std::string name() { return "string"; }
  static std::string read(const Json& j, ValueContext&) {
    if (!j.is_string()) throw FieldError(std::string("expected a string, got ") + jsonTypeName(j));
    return j.get<std::string>();
  }
  static std::string write(const std::string& v) { return formatString(v); }
};

float readComponent(const Json& j, size_t index);

template <>
struct Codec<Vec2> : ArgumentDefault<Vec2> {
  static std::string name() { return "2D vector"; }
  static Vec2 read(const Json& j, ValueContext&) {
    // The size must be tested before readComponent indexes the array. A bad second entry then
    // reads "component 1: expected a number, got a string".
    if (!j.is_array() || j.size() != 2) throw FieldError("expected [x, y]");
    return {readComponent(j, 0), readComponent(j, 1)};
  }
  static std::string write(Vec2 v) { return "(" + formatFloat(v.x) + ", " + formatFloat(v.y) + ")"; }
};

template <>
struct Codec<Vec3> : ArgumentDefault<Vec3> {
  static std::string name() { return "3D vector"; }
  static Vec3 read(const Json& j, ValueContext&) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) throw FieldError("expected [x, y] or [x, y, z]");
    // A missing z becomes 0, so [1, 2] reads as (1, 2, 0).
    return {readComponent(j, 0), readComponent(j, 1), j.size() == 3 ? readComponent(j, 2) : 0.f};
  }
  static std::string write(Vec3 v) {
    return "(" + formatFloat(v.x) + ", " + formatFloat(v.y) + ", " + formatFloat(v.z) + ")";
  }
};

template <>
struct Codec<Color> : ArgumentDefault<Color> {
  static std::string name() { return "colour"; }
  static Color read(const Json& j, ValueContext&) {
    if (!j.is_array() || j.size() < 3 || j.size() > 4) throw FieldError("expected [r, g, b] or [r, g, b, a]");
    // A missing alpha becomes 1, not the 0 that a missing z gets in Vec3. The components are held
    // to the float range alone, so values above 1 are kept as they are.
    return {readComponent(j, 0), readComponent(j, 1), readComponent(j, 2),
            j.size() == 4 ? readComponent(j, 3) : 1.f};
  }
  static std::string write(Color c) {
    return "(" + formatFloat(c.r) + ", " + formatFloat(c.g) + ", " + formatFloat(c.b) + ", " +
           formatFloat(c.a) + ")";
  }
};

GameObject* readReference(const Json& j, ValueContext& ctx);

template <>
struct Codec<ObjectRef> : ArgumentDefault<ObjectRef> {
  static std::string name() { return "object reference"; }
  static ObjectRef read(const Json& j, ValueContext& ctx) { return ObjectRef(readReference(j, ctx)); }
  static std::string write(const ObjectRef& r) { return formatRef(r.tryGet()); }
};

template <class T>
struct Codec<ComponentRef<T>> : ArgumentDefault<ComponentRef<T>> {
  static std::string name() { return "reference to " + componentTypeName(typeid(T)); }
  static ComponentRef<T> read(const Json& j, ValueContext& ctx) {
    // Null gives an unset reference without an error; an object that lacks a T is an error that
    // names both.
    GameObject* object = readReference(j, ctx);
    if (!object) return {};
    T* component = object->tryComponent<T>();
    if (!component) throw FieldError("@" + object->path() + " has no " + componentTypeName(typeid(T)));
    return ComponentRef<T>(component);
  }
  // Writes the path of the object, not of the component, which is the same "@path" form that read
  // takes.
  static std::string write(const ComponentRef<T>& r) { return formatRef(r.object()); }
};

template <>
struct Codec<Sprite> : ArgumentDefault<Sprite> {
  static std::string name() { return "sprite"; }
  static Sprite read(const Json& j, ValueContext&);
  // "none" is one of the words that read turns back into an empty sprite.
  static std::string write(const Sprite& s) { return s.empty() ? "none" : s.path; }
};

template <>
struct Codec<SoundClip> : ArgumentDefault<SoundClip> {
  static std::string name() { return "sound clip"; }
  static SoundClip read(const Json& j, ValueContext&);
  static std::string write(const SoundClip& c) { return c.empty() ? "none" : c.name; }
};

template <>
struct Codec<Binding> : ArgumentDefault<Binding> {
  static std::string name() { return "binding"; }
  static Binding read(const Json& j, ValueContext& ctx);
  static std::string write(const Binding& b);
};

template <class T>
struct ListCodec {
  static std::string name() { return "list of " + Codec<T>::name(); }
  // Null is an error here, while readArgument gives an empty list for it. One bad item fails the
  // whole list, so no partly read list comes back.
  static std::vector<T> readItems(const Json& j, ValueContext& ctx) {
    if (!j.is_array()) throw FieldError("expected a list");
    std::vector<T> items;
    items.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      // The item number goes in front of the inner message, so nested errors read from the outside
      // in: "item 2: component 1: expected a number, got null".
      try {
        items.push_back(Codec<T>::read(j[i], ctx));
      } catch (const FieldError& e) {
        throw FieldError("item " + std::to_string(i) + ": " + e.what());
      }
    }
    return items;
  }
  static std::string writeItems(const std::vector<T>& items) {
    std::string out = "[";
    // The separator goes before every item but the first, so an empty list gives "[]".
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + Codec<T>::write(items[i]);
    return out + "]";
  }
};

template <class T>
struct Codec<std::vector<T>> : ArgumentDefault<std::vector<T>> {
  static std::string name() { return ListCodec<T>::name(); }
  static std::vector<T> read(const Json& j, ValueContext& ctx) { return ListCodec<T>::readItems(j, ctx); }
  static std::string write(const std::vector<T>& v) { return ListCodec<T>::writeItems(v); }
};

template <class T>
struct Codec<List<T>> : ArgumentDefault<List<T>> {
  static std::string name() { return ListCodec<T>::name(); }
  // Reads the items as a plain vector and wraps them; the result has no field label until
  // stampLabel is called on it.
  static List<T> read(const Json& j, ValueContext& ctx) { return List<T>(ListCodec<T>::readItems(j, ctx)); }
  static std::string write(const List<T>& v) { return ListCodec<T>::writeItems(v.items()); }
};

// Field labels: references and lists name their field in engine errors.
template <class T>
void stampLabel(T&, const char*) {}
// Overload resolution prefers this and the two templates below to the generic one, which does
// nothing. Code that handles fields of different types can thus call stampLabel on each of them
// without asking for the type.
inline void stampLabel(ObjectRef& r, const char* label) { r.label = label; }
template <class T>
void stampLabel(ComponentRef<T>& r, const char* label) {
  r.label = label;
}
template <class T>
void stampLabel(List<T>& l, const char* label) {
  // Labels the list itself and not its items. CheckContext::requireTarget uses this text to name
  // the list in its problems and falls back to "the list" when it is null.
  l.label = label;
}

}  // namespace sw
