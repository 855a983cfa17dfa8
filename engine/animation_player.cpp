/*
 * Plays a controller's states on one Animator's object tree. Binding resolves the tracks' names to
 * raw object, component and field pointers, one list per state, and checks that the events' calls
 * exist, so the frame loop needs no path lookups for tracks. Each frame then takes at most one
 * transition, moves the elapsed time, writes the tracks and last fires the events, so a called
 * script sees the pose of this frame. The elapsed time is not wrapped for loops: exit times beyond
 * one length and the counting of loop events both depend on that. The controller is kept alive
 * here, but the bound objects are not owned and must outlive their use.
 */
#include "engine/animation_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/animator.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/reflection.h"

namespace sw {

namespace {

// Absorbs rounding when summed frame times meet event and exit times: an elapsed 0.4999999 still
// reaches an event at 0.5.
constexpr double kTimeSlack = 1e-6;
constexpr int kMaxLoopsPerFrame = 64;  // a long frame on a short loop fires its events this often at most

// The one child at a path of names below OWNER, or the problem.
GameObject* childAt(GameObject& owner, const std::string& path, std::string& problem) {
  GameObject* object = &owner;
  size_t start = 0;
  // Each round descends one level: "Arm/Hit" looks for Arm under the owner, then for Hit under
  // Arm. After a trailing slash START equals the size, and the empty name is looked for like the
  // others.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    GameObject* found = nullptr;
    int count = 0;
    for (auto& child : object->children())
      if (child->name() == name) {
        found = child.get();
        ++count;
      }
    // Siblings that share a name are refused rather than the first taken, or the target would
    // depend on child order. The message gives the whole path, not the level that failed.
    if (count != 1) {
      problem = (count == 0 ? "no child \"" : "several children \"") + path + "\" under " + owner.path();
      return nullptr;
    }
    object = found;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return object;
}

Component* colouredPart(GameObject& o) {
  if (auto* r = o.tryComponent<SpriteRenderer>()) return r;
  if (auto* i = o.tryComponent<Image>()) return i;
  return o.tryComponent<TextBase>();
}

Component* spritePart(GameObject& o) {
  if (auto* r = o.tryComponent<SpriteRenderer>()) return r;
  return o.tryComponent<Image>();
}

// A field track's script on O and the float field it writes, or the problem.
const FieldInfo* scriptField(const AnimationTrack& track, GameObject& o, Component*& part,
                             std::string& problem) {
  auto dot = track.field.find('.');
  std::string typeName = track.field.substr(0, dot), fieldName = track.field.substr(dot + 1);
  for (auto& c : o.components())
    if (c->typeName() == typeName) part = c.get();
  // The type must be registered and the field a float, because write() hands it a single JSON
  // number.
  const ComponentType* type = TypeRegistry::instance().find(typeName);
  const FieldInfo* field = type ? type->field(fieldName) : nullptr;
  if (!part)
    problem = o.path() + " has no " + typeName;
  else if (!field || field->typeName != "float")
    problem = typeName + " has no float field " + fieldName;
  // PROBLEM has to be empty on entry, as an older message would turn a good field into null.
  return problem.empty() ? field : nullptr;
}

// The component a track writes, or null with the problem (position and the like need none).
Component* partFor(TrackProperty property, GameObject& o, std::string& problem) {
  Component* part = nullptr;
  switch (property) {
    case TrackProperty::Color:
    case TrackProperty::Alpha:
      part = colouredPart(o);
      if (!part) problem = o.path() + " has no SpriteRenderer, Image or text to colour";
      break;
    case TrackProperty::Sprite:
      part = spritePart(o);
      if (!part) problem = o.path() + " has no SpriteRenderer or Image";
      break;
    case TrackProperty::Enabled:
      part = o.tryComponent<TriggerArea>();
      if (!part) problem = o.path() + " has no TriggerArea";
      break;
    // Position, rotation, scale and active are written through the object itself, and
    // scriptField() finds the part of a field track.
    default:
      break;
  }
  return part;
}

// Returns "" for a call that can be made, else the problem. The component is looked for on the
// animator's own object, since that is where fireEvent() makes the call, whatever the tracks
// target.
std::string checkCall(GameObject& owner, const std::string& call) {
  auto dot = call.find('.');
  std::string typeName = call.substr(0, dot), opName = call.substr(dot + 1);
  if (typeName == "GameObject") return opName == "SetActive" ? "" : "GameObject has only SetActive";
  const ComponentType* type = TypeRegistry::instance().find(typeName);
  if (!type) return "unknown script " + typeName;
  if (!type->op(opName)) return typeName + " has no operation " + opName;
  for (auto& c : owner.components())
    if (c->typeName() == typeName) return "";
  return owner.path() + " has no " + typeName;
}

// A null part gives null, so bind() may ask for every track, including those that write no
// component.
Color* colourOf(Component* part) {
  if (auto* r = dynamic_cast<SpriteRenderer*>(part)) return &r->color;
  if (auto* i = dynamic_cast<Image*>(part)) return &i->color;
  if (auto* t = dynamic_cast<TextBase*>(part)) return &t->color;
  return nullptr;
}

// A sprite is made only when it changes: key frames write the same path again and again.
void setSprite(Component* part, const std::string& path) {
  if (auto* r = dynamic_cast<SpriteRenderer*>(part)) {
    if (r->sprite().path != path) r->setSpritePath(path);
  } else if (auto* i = dynamic_cast<Image*>(part)) {
    if (i->sprite().path != path) i->setSpritePath(path);
  }
}

// Linear between keys for numbers; steps for sprites and flags. Before the first key a track
// holds its first value, after the last its last.
void sample(const AnimationTrack& track, double t, float out[4], const AnimationKey*& step) {
  // Finds the first key later than T, so a key counts as reached at exactly its own time. The
  // track needs at least one key, as front() is read without a check.
  const auto& keys = track.keys;
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](double time, const AnimationKey& k) { return time < k.time; });
  if (next == keys.begin()) {
    step = &keys.front();
  } else {
    step = &*(next - 1);
  }
  std::copy(step->values, step->values + 4, out);
  if (next == keys.begin() || next == keys.end()) return;
  const AnimationKey& a = *(next - 1);
  const AnimationKey& b = *next;
  // Keys of 10 at 0.2 s and 30 at 0.6 s give f = 0.25 and the value 15 at 0.3 s. Strictly
  // increasing times keep the divisor above zero.
  float f = static_cast<float>((t - a.time) / (b.time - a.time));
  for (int i = 0; i < 4; ++i) out[i] = a.values[i] + (b.values[i] - a.values[i]) * f;
}

// Numbers are written every frame; sprites and flags when the clip reaches another key, so
// that a script may change them in between.
template <class Bound>
void write(Bound& bound, double t) {
  // A template because BoundTrack is private to AnimationPlayer and cannot be named by a free
  // function.
  const AnimationTrack& track = *bound.track;
  GameObject& o = *bound.object;
  float v[4];
  const AnimationKey* step = nullptr;
  sample(track, t, v, step);
  switch (track.property) {
    case TrackProperty::Position: {
      // Depth is written only when the key last reached gave three numbers; otherwise the object
      // keeps its own z.
      Vec3 p = o.localPosition();
      o.setLocalPosition({v[0], v[1], step->count == 3 ? v[2] : p.z});
      return;
    }
    case TrackProperty::Rotation:
      return o.setLocalRotation(v[0]);
    case TrackProperty::Scale:
      return o.setLocalScale({v[0], v[1]});
    case TrackProperty::Color:
      *bound.colour = {v[0], v[1], v[2], v[3]};
      return;
    case TrackProperty::Alpha:
      bound.colour->a = v[0];
      return;
    case TrackProperty::Field: {
      NoReferences none;
      bound.field->read(*bound.component, nlohmann::json(v[0]), none);
      return;
    }
    default:
      break;
  }
  // Compares the key's address, not its content, so two neighbouring keys with equal values still
  // count as two writes. The addresses hold because the controller is const and shared.
  if (step == bound.written) return;
  bound.written = step;
  if (track.property == TrackProperty::Sprite) setSprite(bound.component, step->sprite);
  if (track.property == TrackProperty::Active) o.SetActive(step->flag);
  if (track.property == TrackProperty::Enabled) bound.component->setEnabled(step->flag);
}

}  // namespace

// The controller must not be null. The start state is read through controller_ because the
// parameter has been moved from by then, which needs controller_ to be declared before state_.
AnimationPlayer::AnimationPlayer(std::shared_ptr<const AnimationController> controller)
    : controller_(std::move(controller)), state_(controller_->start) {}

AnimationPlayer::~AnimationPlayer() = default;

std::string AnimationPlayer::bind(GameObject& owner) {
  const std::string prefix = controller_->asset + ": ";
  // One list per state, even for states without tracks: state numbers index it directly, and a
  // non-empty tracks_ tells advance() that binding has run.
  tracks_.assign(controller_->states.size(), {});
  for (size_t s = 0; s < controller_->states.size(); ++s) {
    const AnimationState& state = controller_->states[s];
    for (const AnimationTrack& track : state.tracks) {
      std::string problem;
      GameObject* object = track.target.empty() ? &owner : childAt(owner, track.target, problem);
      Component* part = object ? partFor(track.property, *object, problem) : nullptr;
      const FieldInfo* field = nullptr;
      if (object && track.property == TrackProperty::Field)
        field = scriptField(track, *object, part, problem);
      // The first problem ends the binding, so the message names one place even when several are
      // wrong.
      if (!problem.empty()) return prefix + track.place + ": " + problem;
      tracks_[s].push_back({&track, object, part, colourOf(part), nullptr, field});
    }
    for (const AnimationEvent& event : state.events)
      if (auto problem = checkCall(owner, event.call); !problem.empty())
        return prefix + event.place + ": " + problem;
  }
  return "";
}

bool AnimationPlayer::conditionsHold(const Animator& animator, const AnimationTransition& t) const {
  // Without this an any-state transition whose booleans stay true would restart its own target
  // every frame.
  if (t.from == -1 && t.to == state_ && !t.toSelf) return false;
  if (t.from != -1 && t.from != state_) return false;
  if (!t.trigger.empty() && !animator.isTriggerSet(t.trigger)) return false;
  for (const BoolCondition& b : t.bools)
    if (animator.GetBool(b.name) != b.value) return false;
  // Measured on the unwrapped time: a loop of 0.5 s with exit time 2 may leave once 1.0 s has
  // elapsed. A state of no length counts as finished at once, which also avoids dividing by zero.
  if (t.exitTime) {
    const AnimationState& state = controller_->states[state_];
    double normalised = state.length > 0 ? elapsed_ / state.length : 1.0;
    if (normalised + kTimeSlack < *t.exitTime) return false;
  }
  return true;
}

void AnimationPlayer::takeTransition(Animator& animator) {
  // The first transition that holds wins, so their order is their priority. Only its own trigger
  // is consumed; triggers named by the others stay set for later frames.
  for (const AnimationTransition& t : controller_->transitions) {
    if (!conditionsHold(animator, t)) continue;
    if (!t.trigger.empty()) animator.consumeTrigger(t.trigger);
    enter(t.to);
    return;
  }
}

// Restarts the clip even when STATE is already current. Forgetting the written keys makes sprites
// and flags apply again, since a script or another state may have changed them meanwhile.
void AnimationPlayer::enter(int state) {
  state_ = state;
  if (static_cast<size_t>(state) < tracks_.size())
    for (BoundTrack& bound : tracks_[state]) bound.written = nullptr;
  elapsed_ = 0;
  fresh_ = true;
  settled_ = false;
}

void AnimationPlayer::advance(Animator& animator, float dt, bool calm) {
  if (tracks_.empty()) bind(animator.gameObject());  // controllers set outside a scene file
  takeTransition(animator);
  // Looked up after the transition, so a newly entered state receives this frame's whole DT,
  // counted from zero.
  const AnimationState& state = controller_->states[state_];
  const double from = elapsed_;
  elapsed_ += static_cast<double>(dt) * state.speed;
  // A one-shot of 0.5 s that goes from 0.4 to 0.6 still writes its values at 0.5 in this frame.
  // Later frames skip the tracks, which leaves the objects free for scripts to change.
  const bool ended = !state.loop && elapsed_ >= state.length;
  if (!settled_) {
    double clipTime =
        state.loop ? std::fmod(elapsed_, state.length) : std::min<double>(elapsed_, state.length);
    if (calm && state.flashing) clipTime = state.loop ? 0.0 : state.length;
    applyTracks(clipTime);
  }
  settled_ = ended;
  fireEvents(animator, from, elapsed_);
}

void AnimationPlayer::applyTracks(double clipTime) {
  for (BoundTrack& bound : tracks_[state_]) write(bound, clipTime);
}

void AnimationPlayer::fireEvents(Animator& animator, double from, double to) {
  const AnimationState& state = controller_->states[state_];
  // The first advance includes its start time and later ones exclude it. An event at 0.5 fires in
  // the frame from 0.4 to 0.5 and not again in the one from 0.5 to 0.6.
  const bool inclusive = fresh_;
  fresh_ = false;
  if (state.events.empty()) return;
  auto due = [&](double t) {
    return (inclusive ? t >= from - kTimeSlack : t > from + kTimeSlack) && t <= to + kTimeSlack;
  };
  if (!state.loop) {
    for (const AnimationEvent& e : state.events)
      if (due(e.time) && !fireEvent(animator, e)) return;
    return;
  }
  // Counted in double and bounded before the cast: a clip time far past its length stays defined.
  auto cycleAt = [&](double t) {
    return static_cast<int>(
        std::clamp(std::floor(t / state.length), 0.0, double(std::numeric_limits<int>::max() / 2)));
  };
  // With a length of 0.5 and an event at 0.1, a frame from 0.4 to 1.2 visits cycles 0 to 2 and
  // fires at 0.6 and 1.1. Cycles beyond the cap are dropped, as the next frame starts from the
  // full elapsed time.
  const int firstCycle = cycleAt(from);
  const int lastCycle = std::min(firstCycle + kMaxLoopsPerFrame, cycleAt(to));
  for (int cycle = firstCycle; cycle <= lastCycle; ++cycle)
    for (const AnimationEvent& e : state.events)
      if (due(cycle * static_cast<double>(state.length) + e.time) && !fireEvent(animator, e)) return;
}

bool AnimationPlayer::fireEvent(Animator& animator, const AnimationEvent& event) {
  GameObject& object = animator.gameObject();
  Engine& engine = animator.engine();
  // A view, not a copy: class names longer than the short-string buffer would allocate per event.
  const std::string_view typeName = std::string_view(event.call).substr(0, event.call.find('.'));
  // The component handed to the guard; the animator stands in when no component matches, as with
  // GameObject.SetActive.
  const Component* named = &animator;
  for (auto& c : object.components())
    if (c->typeName() == typeName) named = c.get();
  engine.guard(*named, "animationEvent", [&] { engine.callOperation(object, event.call, event.arg); });
  // A call may have asked for a load, deactivated the object or disabled the animator. The events
  // left in this frame are then skipped.
  return !engine.loadPending() && object.activeInHierarchy() && animator.enabled();
}

}  // namespace sw
