#pragma once
// Animation controller assets (JSON under assets/, format in docs/animation.md): states with
// key-framed clips and animation events, and the transitions between them.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sw {

enum class TrackProperty { Position, Rotation, Scale, Color, Alpha, Sprite, Active, Enabled, Field };

struct AnimationKey {
  float time = 0;
  float values[4] = {0, 0, 0, 0};  // position, rotation, scale, colour, alpha
  int count = 0;                   // how many of values were given
  std::string sprite;              // sprite tracks: empty for no sprite
  bool flag = false;               // active and enabled tracks
};

struct AnimationTrack {
  std::string target;  // child path below the animator's object ("Arm/Hit"); empty: the object
  TrackProperty property = TrackProperty::Position;
  std::string field;               // field tracks: "Script.field", a float of a script on the target
  std::vector<AnimationKey> keys;  // strictly increasing times
  std::string place;               // "state Strike, track 1", for messages
};

struct AnimationEvent {
  float time = 0;
  std::string call;  // "Script.op" or "GameObject.SetActive"
  nlohmann::json arg;
  std::string place;
};

struct AnimationState {
  std::string name;
  float length = 0;  // seconds of clip time
  bool loop = false;
  float speed = 1;
  // A flicker or flash: with the player's "reduce flashing" its tracks hold still (a loop at its
  // start, a one-shot at its end) while its events keep their times.
  bool flashing = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // by time
};

// Whether an unmarked state flickers: a colour or alpha track that swings by more than a third
// and back within a second (a flash the player's "reduce flashing" could not calm). The track's
// place, or nothing.
std::optional<std::string> unmarkedFlicker(const AnimationState& state);

struct BoolCondition {
  std::string name;
  bool value = true;
};

struct AnimationTransition {
  int from = -1;  // state index; -1: from any state
  int to = 0;
  std::string trigger;  // empty: none
  std::vector<BoolCondition> bools;
  std::optional<float> exitTime;  // in clip lengths of the state left (1 = its end)
  bool toSelf = false;            // any-state transitions may restart the current state
};

struct AnimationController {
  std::string asset;  // the asset path, for messages
  std::vector<AnimationState> states;
  std::vector<AnimationTransition> transitions;  // any-state ones first, then in file order
  int start = 0;

  int stateIndex(const std::string& name) const;  // -1 when there is none
};

// Parses a controller; on failure returns null and sets ERROR to "ASSET: place: problem".
std::shared_ptr<const AnimationController> parseAnimationController(const nlohmann::json& root,
                                                                    const std::string& asset,
                                                                    std::string& error);
// Reads (and caches, until the file changes) a controller asset under assetsDir.
std::shared_ptr<const AnimationController> loadAnimationController(const std::filesystem::path& assetsDir,
                                                                   const std::string& path,
                                                                   std::string& error);

}  // namespace sw
