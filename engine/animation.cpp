// Reading controller assets. Every problem names the asset and the place in it, so that a
// scene load (and `stairwell check`) can say exactly what to fix.
#include "engine/animation.h"

#include "core/read_file.h"

#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "engine/assets.h"
#include "engine/scene_loader.h"

namespace sw {

namespace {

using Json = nlohmann::json;

// 4194304 bytes. loadAnimationController tests the size on disk against it and also hands it to
// the reader as a bound.
constexpr size_t kMaxControllerBytes = 4 * 1024 * 1024;
// A loop shorter than a millisecond, or a clip played a thousand times its pace, would wrap
// thousands of times a frame: no animation needs either.
constexpr float kMinLoopLength = 0.001f;
constexpr float kMaxClipSpeed = 1000;
constexpr int kMaxControllerDepth = 16;

// Thrown by the readers below and caught in parseAnimationController, which puts the asset name in
// front. An empty place is left out of the message, as for unknown keys at the root.
class ControllerError : public std::runtime_error {
 public:
  ControllerError(const std::string& place, const std::string& message)
      : std::runtime_error(place.empty() ? message : place + ": " + message) {}
};

// Refusing unknown keys turns a misspelt optional key, such as "lop" for "loop", into a problem
// instead of a silent default.
void onlyKeys(const Json& j, const std::set<std::string>& known, const std::string& place) {
  if (!j.is_object()) throw ControllerError(place, "expected an object");
  for (auto& [key, value] : j.items())
    if (!known.count(key)) throw ControllerError(place, "unknown key \"" + key + "\"");
}

float number(const Json& j, const std::string& place) {
  if (!j.is_number()) throw ControllerError(place, "expected a number");
  double v = j.get<double>();
  // Tested as a double before narrowing: 1e30 is well inside float's range of about 3.4e38, so the
  // cast below cannot overflow.
  if (!std::isfinite(v) || std::abs(v) > 1e30) throw ControllerError(place, "number out of range");
  return static_cast<float>(v);
}

float nonNegative(const Json& j, const std::string& place) {
  float v = number(j, place);
  if (v < 0) throw ControllerError(place, "must not be negative");
  return v;
}

bool boolean(const Json& j, const std::string& place) {
  if (!j.is_boolean()) throw ControllerError(place, "expected true or false");
  return j.get<bool>();
}

std::string text(const Json& j, const std::string& place) {
  if (!j.is_string() || j.get_ref<const std::string&>().empty())
    throw ControllerError(place, "expected a non-empty string");
  return j.get<std::string>();
}

TrackProperty propertyNamed(const std::string& name, const std::string& place) {
  static const std::map<std::string, TrackProperty> names{
      {"position", TrackProperty::Position}, {"rotation", TrackProperty::Rotation},
      {"scale", TrackProperty::Scale},       {"color", TrackProperty::Color},
      {"alpha", TrackProperty::Alpha},       {"sprite", TrackProperty::Sprite},
      {"active", TrackProperty::Active},     {"enabled", TrackProperty::Enabled},
      {"field", TrackProperty::Field}};
  auto it = names.find(name);
  if (it == names.end())
    throw ControllerError(place,
                          "unknown property \"" + name +
                              "\" (position, rotation, scale, color, alpha, sprite, active, enabled, field)");
  return it->second;
}

// Callers keep maxCount at 4 or less, because readKeyValue also uses values[3] as the last slot.
// The count records how many numbers were given: [3, 5] as a position sets it to 2.
void readVector(const Json& v, AnimationKey& key, size_t minCount, size_t maxCount,
                const std::string& place) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount)
    throw ControllerError(place, "expected a list of " + std::to_string(minCount) +
                                     (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) +
                                     " numbers");
  key.count = static_cast<int>(v.size());
  for (size_t i = 0; i < v.size(); ++i) key.values[i] = number(v[i], place);
}

void readKeyValue(TrackProperty property, const Json& v, AnimationKey& key, const std::string& place) {
  switch (property) {
    case TrackProperty::Position:
      return readVector(v, key, 2, 3, place);
    case TrackProperty::Scale:
      return readVector(v, key, 2, 2, place);
    case TrackProperty::Color:
      readVector(v, key, 3, 4, place);
      // [1, 0, 0] becomes 1, 0, 0, 1 with a count of 4, so a colour track may mix keys of three
      // and four numbers and still pass readTrack's equal-count test.
      if (key.count == 3) key.values[3] = 1;
      key.count = 4;  // alpha 1 when left out
      return;
    case TrackProperty::Rotation:
    case TrackProperty::Alpha:
    case TrackProperty::Field:
      key.values[0] = number(v, place);
      key.count = 1;
      return;
    case TrackProperty::Sprite:
      // null and "none" both end as an empty path, meaning no sprite. An empty string is refused
      // by text(), so clearing a sprite has to be spelled out.
      if (v.is_null()) return;
      key.sprite = text(v, place);
      if (key.sprite == "none") key.sprite.clear();
      if (!key.sprite.empty() && !isSafeAssetPath(key.sprite))
        throw ControllerError(place, "sprite path \"" + key.sprite + "\" must stay under assets/");
      return;
    case TrackProperty::Active:
    case TrackProperty::Enabled:
      key.flag = boolean(v, place);
      return;
  }
}

AnimationTrack readTrack(const Json& j, const std::string& place) {
  onlyKeys(j, {"target", "property", "field", "keys"}, place);
  AnimationTrack track;
  track.place = place;
  // A missing or null target leaves the track's default in place. An empty string is accepted too,
  // which is why this does not go through text().
  if (j.contains("target") && !j["target"].is_null()) {
    if (!j["target"].is_string()) throw ControllerError(place + ", target", "expected a child path");
    track.target = j["target"].get<std::string>();
  }
  if (!j.contains("property")) throw ControllerError(place, "a track needs a \"property\"");
  track.property = propertyNamed(text(j["property"], place + ", property"), place + ", property");
  if (track.property == TrackProperty::Field) {
    if (!j.contains("field"))
      throw ControllerError(place, "a field track names its \"field\": \"Script.field\"");
    track.field = text(j["field"], place + ", field");
    if (track.field.find('.') == std::string::npos)
      throw ControllerError(place + ", field", "expected \"Script.field\"");
  } else if (j.contains("field")) {
    throw ControllerError(place + ", field", "only field tracks name a field");
  }
  // At least one key is guaranteed from here on; readState relies on it when it takes the last
  // key's time, and the tests below when they look at the first key.
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
    throw ControllerError(place, "a track needs \"keys\": [[time, value], ...]");
  const Json& keys = j["keys"];
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string where = place + ", key " + std::to_string(i);
    if (!keys[i].is_array() || keys[i].size() != 2) throw ControllerError(where, "expected [time, value]");
    AnimationKey key;
    key.time = nonNegative(keys[i][0], where + ", time");
    // Strictly increasing, so neighbouring keys never share a time: 0, 0.5, 0.5 fails at key 2.
    // The first key may start later than 0.
    if (!track.keys.empty() && key.time <= track.keys.back().time)
      throw ControllerError(where, "key times must increase");
    readKeyValue(track.property, keys[i][1], key, where + ", value");
    // Compared with the first key, so a position track that starts with [1, 2] cannot go on with
    // [1, 2, 0].
    if (!track.keys.empty() && key.count != track.keys.front().count)
      throw ControllerError(where, "every key of a track needs the same number of values");
    track.keys.push_back(std::move(key));
  }
  return track;
}

AnimationEvent readEvent(const Json& j, const std::string& place) {
  onlyKeys(j, {"time", "call", "arg"}, place);
  AnimationEvent event;
  event.place = place;
  if (!j.contains("time") || !j.contains("call"))
    throw ControllerError(place, "an event needs \"time\" and \"call\"");
  event.time = nonNegative(j["time"], place + ", time");
  event.call = text(j["call"], place + ", call");
  // The dot needs text on both sides: ".op" and "Script." are refused along with a name that has
  // no dot.
  auto dot = event.call.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == event.call.size())
    throw ControllerError(place + ", call", "expected \"Script.op\"");
  // The argument may be any JSON value and is kept unread; one that is left out becomes null.
  event.arg = j.contains("arg") ? j["arg"] : Json();
  return event;
}

AnimationState readState(const Json& j, const std::string& place) {
  onlyKeys(j, {"name", "length", "loop", "speed", "flashing", "tracks", "events"}, place);
  AnimationState state;
  if (!j.contains("name")) throw ControllerError(place, "a state needs a \"name\"");
  state.name = text(j["name"], place + ", name");
  // Problems before this point name the state by its index; from here on they use its name, which
  // is easier to find in the asset.
  const std::string where = "state " + state.name;
  if (j.contains("loop")) state.loop = boolean(j["loop"], where + ", loop");
  if (j.contains("speed")) state.speed = nonNegative(j["speed"], where + ", speed");
  if (j.contains("flashing")) state.flashing = boolean(j["flashing"], where + ", flashing");
  if (state.speed > kMaxClipSpeed)
    throw ControllerError(where + ", speed",
                          "at most " + std::to_string(int(kMaxClipSpeed)) + " times its pace");
  for (const char* list : {"tracks", "events"})
    if (j.contains(list) && !j[list].is_array())
      throw ControllerError(where + ", " + list, "expected a list");
  // The latest time of any key or event. It serves as the length when none is given and as the
  // lower limit for one that is.
  float lastTime = 0;
  if (j.contains("tracks"))
    for (size_t i = 0; i < j["tracks"].size(); ++i) {
      state.tracks.push_back(readTrack(j["tracks"][i], where + ", track " + std::to_string(i)));
      // Key times increase within a track, so its last key is also its latest.
      lastTime = std::max(lastTime, state.tracks.back().keys.back().time);
    }
  if (j.contains("events"))
    for (size_t i = 0; i < j["events"].size(); ++i) {
      state.events.push_back(readEvent(j["events"][i], where + ", event " + std::to_string(i)));
      lastTime = std::max(lastTime, state.events.back().time);
    }
  // Sorted by time, with events at the same moment kept in file order: A at 0.5, B at 0.2 and C at
  // 0.5 become B, A, C. An unstable sort could swap A and C.
  std::stable_sort(state.events.begin(), state.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  // With keys up to 0.8 and an event at 1.2, a missing length becomes 1.2, while a stated length
  // of 1 is refused below. A state with no tracks, events or length gets 0.
  state.length = j.contains("length") ? nonNegative(j["length"], where + ", length") : lastTime;
  if (lastTime > state.length)
    throw ControllerError(where + ", length", "keys and events must lie within the clip's length");
  // This also refuses a looping state that has no tracks, events or length, since its length came
  // out as 0.
  if (state.loop && state.length < kMinLoopLength)
    throw ControllerError(where, "a looping clip needs a length of at least 0.001 s");
  return state;
}

// Turns a name into its index in c.states, so the states must already have been read;
// readController keeps to that order.
int stateNamed(const AnimationController& c, const Json& j, const std::string& place) {
  std::string name = text(j, place);
  int index = c.stateIndex(name);
  if (index < 0) throw ControllerError(place, "no state \"" + name + "\"");
  return index;
}

AnimationTransition readTransition(const AnimationController& c, const Json& j, const std::string& place) {
  onlyKeys(j, {"from", "to", "trigger", "bool", "value", "bools", "exitTime", "toSelf"}, place);
  AnimationTransition t;
  if (!j.contains("from") || !j.contains("to"))
    throw ControllerError(place, "a transition needs \"from\" and \"to\"");
  // -1 stands for "*", any state. stateNamed never returns it, because an unknown name throws, so
  // the two cannot be confused.
  t.from = j["from"] == "*" ? -1 : stateNamed(c, j["from"], place + ", from");
  t.to = stateNamed(c, j["to"], place + ", to");
  if (j.contains("trigger")) t.trigger = text(j["trigger"], place + ", trigger");
  if (j.contains("value") && !j.contains("bool"))
    throw ControllerError(place, "\"value\" belongs to a \"bool\"");
  // "bool" is the short form for one condition and "bools" takes several; both end in the same
  // list and may be combined. "bool": "run" with "value": false and "bools": {"hurt": true} gives
  // two conditions. Without "value" the short form asks for true.
  if (j.contains("bool"))
    t.bools.push_back({text(j["bool"], place + ", bool"),
                       j.contains("value") ? boolean(j["value"], place + ", value") : true});
  if (j.contains("bools")) {
    if (!j["bools"].is_object())
      throw ControllerError(place + ", bools", "expected {\"name\": true|false, ...}");
    for (auto& [name, value] : j["bools"].items())
      t.bools.push_back({name, boolean(value, place + ", bools, " + name)});
  }
  if (j.contains("exitTime")) t.exitTime = nonNegative(j["exitTime"], place + ", exitTime");
  if (j.contains("toSelf")) t.toSelf = boolean(j["toSelf"], place + ", toSelf");
  if (t.toSelf && t.from != -1)
    throw ControllerError(place + ", toSelf", "only transitions from \"*\" take it");
  if (t.trigger.empty() && t.bools.empty() && !t.exitTime)
    throw ControllerError(place, "a transition needs a trigger, a bool or an exitTime");
  return t;
}

// States come first because the start and the transitions refer to them by name and are stored as
// indexes. If anything throws, the half-built controller is dropped.
AnimationController readController(const Json& root) {
  onlyKeys(root, {"start", "states", "transitions"}, "");
  AnimationController c;
  if (!root.contains("states") || !root["states"].is_array() || root["states"].empty())
    throw ControllerError("states", "a controller needs a list of states");
  const Json& states = root["states"];
  for (size_t i = 0; i < states.size(); ++i) {
    c.states.push_back(readState(states[i], "state " + std::to_string(i)));
    // stateIndex returns the first match, so a repeated name shows up as a smaller index: for
    // idle, run, idle the third lookup gives 0 instead of 2.
    if (c.stateIndex(c.states.back().name) != static_cast<int>(i))
      throw ControllerError("state " + std::to_string(i),
                            "a second state named \"" + c.states.back().name + "\"");
  }
  if (root.contains("start")) c.start = stateNamed(c, root["start"], "start");
  if (root.contains("transitions")) {
    const Json& list = root["transitions"];
    if (!list.is_array()) throw ControllerError("transitions", "expected a list");
    // Transitions from "*" are moved ahead of those from a named state, and each group keeps its
    // file order: run, *, idle, * is stored as the two "*" entries, then run, idle. Indexes in the
    // stored list can therefore differ from the numbers in problem messages, which follow the
    // file.
    std::vector<AnimationTransition> fromAny, fromState;
    for (size_t i = 0; i < list.size(); ++i) {
      auto t = readTransition(c, list[i], "transition " + std::to_string(i));
      (t.from == -1 ? fromAny : fromState).push_back(std::move(t));
    }
    c.transitions = std::move(fromAny);
    c.transitions.insert(c.transitions.end(), fromState.begin(), fromState.end());
  }
  return c;
}

// The write time and size tell whether the file still is the one that was parsed. The controller
// is null until a parse has succeeded.
struct CacheEntry {
  std::filesystem::file_time_type modified;
  std::uintmax_t size = 0;
  std::shared_ptr<const AnimationController> controller;
};

}  // namespace

// Gives the first state of that name, or -1 when there is none; the duplicate test in
// readController depends on the first match winning.
int AnimationController::stateIndex(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Nothing escapes as an exception: on failure the result is null and error holds the asset, the
// place and the message. On success error is left untouched, so callers go by the pointer.
std::shared_ptr<const AnimationController> parseAnimationController(const nlohmann::json& root,
                                                                    const std::string& asset,
                                                                    std::string& error) {
  try {
    auto controller = std::make_shared<AnimationController>(readController(root));
    controller->asset = asset;
    return controller;
  } catch (const std::exception& e) {
    error = asset + ": " + e.what();
    return nullptr;
  }
}

std::shared_ptr<const AnimationController> loadAnimationController(const std::filesystem::path& assetsDir,
                                                                   const std::string& path,
                                                                   std::string& error) {
  // Both tests come before the path is joined to the directory, so a refused path is never looked
  // up below.
  if (!isSafeAssetPath(path) || !resolvesInside(assetsDir, path)) {
    error = "controller path \"" + path + "\" must stay under assets/";
    return nullptr;
  }
  const auto file = assetsDir / path;
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  // Skipped once the size has failed, because a second call would overwrite ec and could lose the
  // first error.
  auto modified = ec ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(file, ec);
  if (ec || !std::filesystem::is_regular_file(file)) {
    error = path + ": no controller file " + file.string();
    return nullptr;
  }
  if (size > kMaxControllerBytes) {
    error = path + ": file larger than " + std::to_string(kMaxControllerBytes) + " bytes";
    return nullptr;
  }
  static std::map<std::string, CacheEntry> cache;
  // A file asked for the first time gets an empty entry here, whose null controller makes the test
  // below fail, so it goes on to be read.
  auto& entry = cache[file.string()];
  // Callers asking for an unchanged file share one controller, which is why it is handed out as
  // const.
  if (entry.controller && entry.modified == modified && entry.size == size) return entry.controller;
  // The limit is passed again because the file may have grown since its size was taken.
  auto read = readBoundedFile(file, kMaxControllerBytes);
  if (!read) {
    error = path + ": " + read.problem().what;
    return nullptr;
  }
  Json root;
  try {
    root = parseJsonFile(read.value(), path, kMaxControllerDepth);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  auto controller = parseAnimationController(root, path, error);
  // Only a successful parse is stored, so a broken file is read again on the next call and picked
  // up once it is mended. Replacing an entry does not disturb holders of the old controller, who
  // keep it alive through their own pointers.
  if (controller) entry = {modified, size, controller};
  return controller;
}

namespace {
constexpr float kFlashSwing = 0.3f;    // of alpha, or of the mean of the colour channels
constexpr float kFlashSeconds = 1.0f;  // there and back within this is a flash
}  // namespace

// Gives the place of the first track that flashes in a state not marked as flashing, or nothing.
// It looks at three neighbouring keys at a time, in alpha and colour tracks alone.
std::optional<std::string> unmarkedFlicker(const AnimationState& state) {
  if (state.flashing) return std::nullopt;
  for (const AnimationTrack& track : state.tracks) {
    const bool alpha = track.property == TrackProperty::Alpha;
    if (!alpha && track.property != TrackProperty::Color) continue;
    // Colour is judged by the mean of its three channels, without its alpha. White to black moves
    // the level from 1 to 0, while pure red to pure green stays at a third and counts as no swing.
    auto level = [alpha](const AnimationKey& k) {
      return alpha ? k.values[0] : (k.values[0] + k.values[1] + k.values[2]) / 3.f;
    };
    // Written as i + 2 < size because size - 2 would wrap round for a track with a single key.
    for (size_t i = 0; i + 2 < track.keys.size(); ++i) {
      const float a = level(track.keys[i]), b = level(track.keys[i + 1]), c = level(track.keys[i + 2]);
      // The negative product means the level turned back. Alpha 1, 0.2, 1 gives steps of -0.8 and
      // 0.8 and swings; 1, 0.5, 0 falls twice, its product is positive, and it is a plain fade.
      const bool swings =
          std::abs(b - a) > kFlashSwing && std::abs(c - b) > kFlashSwing && (b - a) * (c - b) < 0;
      // Measured from the first to the third key: 0, 0.2, 0.4 spans 0.4 s and is reported, while a
      // span of exactly 1 s is not.
      if (swings && track.keys[i + 2].time - track.keys[i].time < kFlashSeconds) return track.place;
    }
  }
  return std::nullopt;
}

}  // namespace sw
