// Stage data that the character, its hub and the ladder scripts rely on. Every problem found here
// would otherwise surface as an engine error in the middle of a contact, a fade or a death.
#include <map>
#include <string>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/checks.h"
#include "engine/engine.h"
#include "flow/Fade_Sc.h"
#include "player/Memo_Sc.h"
#include "player/Player_Sc.h"
#include "player/SaDari_sc.h"
#include "player/Sound_Play_Sc.h"
#include "player/Text_Box_Sc.h"
#include "player/Up_Down_Obj_Sc.h"
#include "player/is_Player_Dead_Sc.h"
#include "player/player_checks.h"

namespace sw::player_checks {

namespace {

// The character: the object tagged "Player" and its hub, if any.
struct Hub {
  // Null when nothing is found under the tag. The hub is then null as well, so a non-null hub is
  // enough to use both pointers.
  GameObject* player = nullptr;
  Player_Sc* hub = nullptr;
};

// Searches the scene again on each call and reports nothing itself; the callers decide whether a
// missing hub is a problem.
Hub hubOf(const CheckContext& c) {
  GameObject* player = c.scene().findWithTag("Player");
  return {player, player ? player->tryComponent<Player_Sc>() : nullptr};
}

// Matches by the name a component reports, so a type can be looked for without including its
// header, as with Obj_Click_Sc below.
bool hasComponentNamed(const GameObject& object, const std::string& typeName) {
  for (const auto& component : object.components())
    if (component->typeName() == typeName) return true;
  return false;
}

// ---- Sound numbers ----

// A numbered clip of the manager found by TAG, as the hub finds it at creation.
void requireManagerClip(const CheckContext& c, const std::string& tag, int num, const Place& at) {
  c.requireClip(at, c.clips<Sound_Play_Sc>(tag), num, ClipWording::Manager);
}

// Tests a number against the hub's own Audio_List rather than a manager's. Without a hub the
// problem goes on AT, the place that asks for the clip. Otherwise it goes on the character and the
// text names AT's object as the user, so AT must carry an object.
void requireOwnClip(const CheckContext& c, int num, const Place& at) {
  const Hub h = hubOf(c);
  if (!h.hub) {
    c.problem(at, "plays the character's clip " + std::to_string(num) +
                      " but no active object tagged Player has Player_Sc");
    return;
  }
  // Valid numbers run from 0 to Count() - 1: with 5 clips, 4 passes while 5 and -1 are reported.
  // There is no return here, so a missing sound source is still reported in the same pass.
  if (num < 0 || num >= h.hub->Audio_List.Count())
    c.problem({*h.player, "Player_Sc", "Audio_List"}, "clip " + std::to_string(num) + " is played (by " +
                                                          at.object->path() + ") but the list holds " +
                                                          std::to_string(h.hub->Audio_List.Count()));
  if (!h.player->tryComponent<SoundSource>())
    c.problem({*h.player, "SoundSource"}, "the character has no sound source for its own clips");
}

// A call bound to a button or an animation event that plays a numbered sound.
void checkSoundCall(const CheckContext& c, const BoundCall& call) {
  // Keys join class and method because the same method name leads to different managers:
  // is_SoundPlay means Sound_Manager on Player_Sc but Sound_Manager2 on Sound_Play_Sc1. The table
  // is static, so it is built once, on the first call.
  static const std::map<std::string, std::string> managerOf = {
      {"Player_Sc.is_SoundPlay", "Sound_Manager"},
      {"Sound_Play_Sc1.is_SoundPlay2", "Sound_Manager"},
      {"Fade_Sc.is_Sound", "Sound_Manager"},
      {"Player_Sc.is_SoundPlay2", "Sound_Manager2"},
      {"Sound_Play_Sc1.is_SoundPlay", "Sound_Manager2"},
      {"Player_Sc.is_SoundPlay3", "Sound_Manager3"},
      {"Player_Sc.is_BGM_Play", "Bgm_Manager"},
      {"Sound_Play_Sc1.is_Bgm_Play", "Bgm_Manager"}};
  const Place at = call.origin();
  // The track number comes from the hub's is_BGM_Num, not from the call, so this case has to stand
  // before the test for an integer argument. With no hub there is no number to test.
  if (call.call == "Fade_Sc.is_BgmSound") {
    if (const Hub h = hubOf(c); h.hub) requireManagerClip(c, "Bgm_Manager", h.hub->is_BGM_Num, at);
    return;
  }
  // Also ahead of the argument test: the number is the constant kDeathMusic, whatever the call
  // carries.
  if (call.call == "is_Player_Dead_Sc.is_Player_Deaddd2") {
    requireManagerClip(c, "Bgm_Manager", kDeathMusic, at);
    return;
  }
  // A call without a whole-number argument names no clip, and the conversion below needs a number.
  if (!call.arg.is_number_integer()) return;
  const int num = call.arg.get<int>();
  if (auto it = managerOf.find(call.call); it != managerOf.end()) {
    requireManagerClip(c, it->second, num, at);
  } else if (call.call == "Player_Sc.is_List_Sound") {
    requireOwnClip(c, num, at);
  } else if (call.call == "Sound_Play_Sc.is_Play") {
    // Here the clip list belongs to the target itself, not to a manager found by tag. A target
    // without the script is passed over.
    auto* clips = call.target->tryComponent<Sound_Play_Sc>();
    if (clips && (num < 0 || num >= clips->AudioList.Count()))
      c.problem(at, "sound " + std::to_string(num) + " has no clip in " + call.target->path() +
                        ", which holds " + std::to_string(clips->AudioList.Count()));
  }
}

void checkBoundSounds(const CheckContext& c) {
  // The target is dereferenced for Sound_Play_Sc.is_Play, so calls without one are left out first.
  for (const BoundCall& call : c.boundCalls())
    if (call.target) checkSoundCall(c, call);
}

// ---- The hub ----

void checkSharedPanels(const CheckContext& c, const Hub& h) {
  // Needs a non-null hub, which checkPlayerStage tests before calling.
  const Player_Sc& hub = *h.hub;
  const Place at{*h.player, "Player_Sc"};
  c.requireSet(at.with("Hint_Obj"), hub.Hint_Obj, "hidden on the first frame and on every contact leave");
  c.requireSet(at.with("PopUp"), hub.PopUp, "the first frame shows the stage comment in it");
  // requireSet has already dealt with an unset panel, so the deeper tests run just for one that
  // resolves. Fade follows the same pattern.
  if (GameObject* popUp = hub.PopUp.tryGet()) {
    auto* box = c.requireComponent<Text_Box_Sc>(at.with("PopUp"), *popUp);
    if (box) c.requireSet({*popUp, "Text_Box_Sc", "is_PopUp_text"}, box->is_PopUp_text);
    c.requireComponent<Animator>(at.with("PopUp"), *popUp, "animator to show it");
  }
  c.requireSet(at.with("Fade"), hub.Fade, "every stage holds a fade panel");
  if (GameObject* fade = hub.Fade.tryGet()) {
    c.requireComponent<Animator>(at.with("Fade"), *fade, "animator");
    c.requireComponent<Fade_Sc>(at.with("Fade"), *fade);
  }
  // The memo panel is optional: unset is accepted, but a set one must carry Memo_Sc with its text
  // field filled.
  if (GameObject* memo = hub.memo.tryGet()) {
    auto* panel = c.requireComponent<Memo_Sc>(at.with("memo"), *memo);
    if (panel) c.requireSet({*memo, "Memo_Sc", "memo_Text"}, panel->memo_Text);
  }
}

// ---- Contacts ----

// Nothing but the dream event's own animation brings the character back from the hold state a
// dream death leaves her in: a controller that never takes "is_Reset" holds her for good.
void checkDreamReset(const CheckContext& c, GameObject& dream) {
  auto* animator = dream.tryComponent<Animator>();
  // With no controller path there are no transitions to search, so nothing is reported.
  if (!animator || animator->controllerPath().empty()) return;
  std::string error;
  auto controller = loadAnimationController(c.engine().assetsDir(), animator->controllerPath(), error);
  if (!controller) return;  // the scene loader reports unreadable controllers
  // One transition on the trigger anywhere in the controller is enough; the states it joins are
  // not looked at.
  for (const AnimationTransition& transition : controller->transitions)
    if (transition.trigger == "is_Reset") return;
  c.problem({dream, "Animator", "controller"},
            animator->controllerPath() +
                " takes no \"is_Reset\": a death in the dream would hold the character for good");
}

void checkContactObjects(const CheckContext& c, const Hub& h) {
  const Player_Sc& hub = *h.hub;
  const Place at{*h.player, "Player_Sc"};
  // Each block asks for objects just when the stage has an area whose tag leads to their use, so a
  // stage without such areas may leave the fields empty.
  if (c.hasAreaTagged("Death")) {
    GameObject* gameOver = c.scene().findWithTag("Game_Over");
    if (!gameOver)
      c.problem(at.with("Game_Over"), "the stage has a \"Death\" area but no active object tagged Game_Over");
    else if (!gameOver->tryComponent<Animator>())
      c.problem({*gameOver, "Animator"}, "the game-over panel has no animator");
    // Stands outside the panel tests, so the death sound is checked even when the panel is
    // missing.
    requireManagerClip(c, "Sound_Manager", kDeathSound, at.with("Sound_Manager"));
  }
  if (c.hasAreaTagged("is_Dead")) {
    c.requireSet(at.with("Nose_Img"), hub.Nose_Img, "an \"is_Dead\" area switches the overlay on");
    requireOwnClip(c, kFatalClip, at.with("Audio_List"));
    // Each condition feeds the next: a dream stage needs the event object, the object needs an
    // animator, and only then is its controller read.
    if (hub.is_Dream)
      if (GameObject* dream = c.requireSet(at.with("is_Dream_Evnet"), hub.is_Dream_Evnet,
                                           "a dream stage resets it on an \"is_Dead\" area"))
        if (c.requireComponent<Animator>(at.with("is_Dream_Evnet"), *dream, "animator"))
          checkDreamReset(c, *dream);
  }
  if (c.hasAreaTagged("KeyPad") || c.hasAreaTagged("Ev_Bt")) {
    GameObject* surface = c.scene().findWithTag("Obj_Manager");
    if (!surface)
      c.problem(at.with("Obj_Manager"),
                "the stage has a \"KeyPad\" or \"Ev_Bt\" area but no active object tagged Obj_Manager");
    else if (!hasComponentNamed(*surface, "Obj_Click_Sc"))
      c.problem({*surface, "Obj_Click_Sc"}, "the tap surface has no Obj_Click_Sc");
  }
  // The two buttons are independent: a stage with "Up" areas but no "Down" area may leave Down_Bt
  // unset.
  if (c.hasAreaTagged("Up")) c.requireSet(at.with("Up_Bt"), hub.Up_Bt, "an \"Up\" area shows it");
  if (c.hasAreaTagged("Down")) c.requireSet(at.with("Down_Bt"), hub.Down_Bt, "a \"Down\" area shows it");
}

// Leaving an "Up" area on the upper floor switches the ladder through its parent's script.
void checkLadderTops(const CheckContext& c) {
  if (!c.hasAreaTagged("F2")) return;
  for (TriggerArea* area : c.scene().areas()) {
    const GameObject& up = area->gameObject();
    if (!up.CompareTag("Up")) continue;
    // Just the direct parent counts; a script higher up the hierarchy does not satisfy the test.
    GameObject* parent = up.parent();
    if (!parent)
      c.problem({up, "TriggerArea"},
                "an \"Up\" area on a stage with an upper floor needs a parent carrying Up_Down_Obj_Sc");
    else if (!parent->tryComponent<Up_Down_Obj_Sc>())
      c.problem({*parent, "Up_Down_Obj_Sc"},
                "missing: leaving its \"Up\" area " + up.name() + " on the upper floor switches the ladder");
  }
}

// The first three checks read the hub's fields and are skipped without one. Bound sounds are
// checked either way, since a call can play through a manager without the hub, and requireOwnClip
// reports a missing hub itself.
void checkPlayerStage(CheckContext& c) {
  if (const Hub h = hubOf(c); h.hub) {
    checkSharedPanels(c, h);
    checkContactObjects(c, h);
    checkLadderTops(c);
  }
  checkBoundSounds(c);
}

// The comma expression runs the registration while static variables are initialised and leaves
// true to store. The variable exists to give that call a place to run.
const bool registered = (registerStageRule(kRule, checkPlayerStage), true);

}  // namespace

void checkLadderSwap(CheckContext& c, const GameObject& object, const Up_Down_Obj_Sc& swap) {
  c.requireSet({object, "Up_Down_Obj_Sc", "up_Obj"}, swap.up_Obj);
  c.requireSet({object, "Up_Down_Obj_Sc", "down_Obj"}, swap.down_Obj);
}

void checkLadderEnd(CheckContext& c, const GameObject& object, const SaDari_sc& end) {
  // Any other Box_Type asks for none of the six references below, so they may stay unset.
  if (end.Box_Type != 0 && end.Box_Type != 1) return;
  // Pairs each reference with its field name so that a problem lands on the exact field. The
  // pointers refer into END and are used just within this call.
  const std::pair<const char*, const ObjectRef*> set[] = {
      {"UP_Box1", &end.UP_Box1},     {"UP_Box2", &end.UP_Box2}, {"Down_Box1", &end.Down_Box1},
      {"Down_Box2", &end.Down_Box2}, {"Up_Obj", &end.Up_Obj},   {"Down_Obj", &end.Down_Obj}};
  for (const auto& [field, ref] : set)
    c.requireSet({object, "SaDari_sc", field}, *ref, "the ladder switch stops here");
}

void checkDeathEvents(CheckContext& c, const GameObject& object, const is_Player_Dead_Sc&) {
  // The script's own fields are not read: what its events use belongs to the hub, so that is where
  // the overlay and clip are tested.
  const Hub h = hubOf(c);
  if (!h.hub) {
    c.problem({object, "is_Player_Dead_Sc", "Player"}, "no active object tagged Player has Player_Sc");
    return;
  }
  c.requireSet({*h.player, "Player_Sc", "Nose_Img"}, h.hub->Nose_Img,
               "the death events switch the overlay on");
  requireOwnClip(c, kFatalClip, {object, "is_Player_Dead_Sc"});
}

}  // namespace sw::player_checks
