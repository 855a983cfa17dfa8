// Stage data that the second character, the character switch, the alternate controller, the
// camera switches and the face changes rely on. Each problem found here would otherwise surface
// as an engine error in the middle of a switch, a contact or a button press.
#include <string>
#include <utility>
#include <vector>

#include "engine/animator.h"
#include "engine/checks.h"
#include "engine/scene.h"
#include "flow/OPtion_Sccc.h"
#include "player/Camera_Change.h"
#include "player/Camera_On_Sc.h"
#include "player/ChaChange_Bt.h"
#include "player/Playaer_02_Sc.h"
#include "player/Player_01_Sc.h"
#include "player/Player_Face_Change_Sc.h"
#include "player/Player_Fallow_Sc.h"
#include "player/Player_Sc.h"
#include "player/Text_Box_Sc.h"
#include "player/player_checks.h"

namespace sw::player_checks {

namespace {

using NamedRef = std::pair<const char*, const ObjectRef*>;

// Pairs each object that carries a T with that script, in scene order and at most once per object.
// The pointers are borrowed from the scene, so the result must not outlive its objects.
template <class T>
std::vector<std::pair<GameObject*, T*>> scriptsOf(const Scene& scene) {
  std::vector<std::pair<GameObject*, T*>> found;
  for (GameObject* object : scene.objects())
    if (auto* script = object->tryComponent<T>()) found.emplace_back(object, script);
  return found;
}

// Batch form for several fields of one script that share a reason. Each field is tested
// separately, so one unset reference does not hide the next.
void requireSet(const CheckContext& c, const GameObject& owner, const std::string& component,
                const std::vector<NamedRef>& refs, const std::string& why) {
  for (const auto& [field, ref] : refs) c.requireSet({owner, component, field}, *ref, why);
}

// A camera object that a switch turns on and off must be a rig, so the main camera shows it.
void requireRig(const CheckContext& c, const GameObject& owner, const std::string& component,
                const std::string& field, const ObjectRef& ref, const std::string& why) {
  const Place at{owner, component, field};
  GameObject* object = c.requireSet(at, ref, why);
  // An unset reference has been handled by requireSet, and there is no object left to search for a
  // camera.
  if (!object) return;
  // The camera may sit on a child of the switched object, so the search covers children too.
  const Camera* camera = object->tryComponentInChildren<Camera>();
  if (!camera)
    c.problem(at, object->path() + " has no Camera");
  else if (!camera->rig)
    c.problem(at, object->path() +
                      " has a Camera that is not a rig (\"rig\": true), so switching it "
                      "does not change the view");
}

// The component name is fixed, so this helper fits just the fields of Player_Face_Change_Sc.
void requireSpriteRenderer(const CheckContext& c, const GameObject& owner, const std::string& field,
                           const ObjectRef& ref, const std::string& why) {
  c.requireComponent<SpriteRenderer>({owner, "Player_Face_Change_Sc", field}, ref, "", why);
}

// Looks for the area on the object itself; one on a child does not count.
void requireTriggerArea(const CheckContext& c, const GameObject& object, const std::string& component) {
  if (!object.tryComponent<TriggerArea>())
    c.problem({object, component}, "no trigger area: nothing can enter it");
}

// ---- The second character and the switch ----

// The camera rigs matter only where a switch hands control over; a stage in which the second
// character only follows the first has no switch and needs none.
void checkSecondCharacter(const CheckContext& c, GameObject& object, const Playaer_02_Sc& second,
                          bool switchable) {
  // Needed in both modes, so these two are tested before SWITCHABLE is looked at.
  requireSet(c, object, "Playaer_02_Sc", {{"left_pp", &second.left_pp}, {"right_pp", &second.right_pp}},
             "its x is read on the first frame");
  if (switchable) {
    requireRig(c, object, "Playaer_02_Sc", "cine_camera01", second.cine_camera01,
               "handing control back switches to it");
    requireRig(c, object, "Playaer_02_Sc", "cine_camera02", second.cine_camera02,
               "handing control over switches to it");
  }
  if (!object.tryComponent<Animator>())
    c.problem({object, "Animator", ""}, "the second character has no animator for its walk and crawl");
  // The first character is required even for a second one that merely follows, so this does not
  // depend on SWITCHABLE either.
  GameObject* first = c.scene().findWithTag("Player");
  if (!first || !first->tryComponent<Player_Sc>())
    c.problem({object, "Playaer_02_Sc", "player01"},
              "no active object tagged Player has Player_Sc: follow mode, sounds and the "
              "game-over panel go through it");
}

// The switch reaches the second character through the hub's Sub_Palyer, as the hub finds it.
void checkHubReachesSecond(const CheckContext& c, const GameObject& switchObject) {
  GameObject* first = c.scene().findWithTag("Player");
  // Null both when no object has the tag and when the tagged object lacks the script; one message
  // covers the two cases.
  const Player_Sc* hub = first ? first->tryComponent<Player_Sc>() : nullptr;
  if (!hub) {
    c.problem({switchObject, "ChaChange_Bt", "player"}, "no active object tagged Player has Player_Sc");
    return;
  }
  // A set Sub_Palyer wins and the tag is tried just when it is unset. An object tagged Player2
  // therefore does not hide a reference that points to the wrong object.
  GameObject* second = hub->Sub_Palyer ? hub->Sub_Palyer.tryGet() : c.scene().findWithTag("Player2");
  if (!second)
    c.problem({*first, "Player_Sc", "Sub_Palyer"},
              "not set and no active object is tagged Player2: the character switch needs it");
  else if (!second->tryComponent<Playaer_02_Sc>())
    c.problem({*first, "Player_Sc", "Sub_Palyer"}, second->path() + " has no Playaer_02_Sc");
}

void checkSwitch(const CheckContext& c, GameObject& object, const ChaChange_Bt& button) {
  // Buttons and panels of both characters are needed together, because a switch in either
  // direction shows one side and hides the other.
  requireSet(c, object, "ChaChange_Bt",
             {{"player_01_Bt", &button.player_01_Bt},
              {"player_02_Bt", &button.player_02_Bt},
              {"Player_01_Ui", &button.Player_01_Ui},
              {"Player_02_Ui", &button.Player_02_Ui},
              {"Sub_Player_Ai_Ui1", &button.Sub_Player_Ai_Ui1},
              {"Sub_Player_Ai_Ui2", &button.Sub_Player_Ai_Ui2}},
             "the switch shows and hides it");
  checkHubReachesSecond(c, object);
}

void checkSecondCharacterStage(const CheckContext& c) {
  // Both lists are gathered before any test, because what a second character needs depends on
  // whether the stage has a switch.
  const auto seconds = scriptsOf<Playaer_02_Sc>(c.scene());
  const auto switches = scriptsOf<ChaChange_Bt>(c.scene());
  // A follower that starts in follow mode can run a whole stage without ever being switched to.
  bool followsOnly = switches.empty() && !seconds.empty();
  // One second character that does not start in follow mode makes the result false for the whole
  // stage. With no switch and two characters, one with is_Auto_Move and one without, both are then
  // asked for camera rigs and the missing switch is reported below.
  for (const auto& [object, second] : seconds) followsOnly = followsOnly && second->is_Auto_Move;
  // The negation becomes the SWITCHABLE argument: a stage with a switch gives false for
  // followsOnly, so the rigs are required there even if the character starts in follow mode.
  for (const auto& [object, second] : seconds) checkSecondCharacter(c, *object, *second, !followsOnly);
  for (const auto& [object, button] : switches) checkSwitch(c, *object, *button);
  // Reported once per stage, on the first second character found, however many there are. The test
  // for an empty list also guards front().
  if (!seconds.empty() && switches.empty() && !followsOnly)
    c.problem({*seconds.front().first, "Playaer_02_Sc", "Cha_Change_Bt"},
              "the stage has a second character but no ChaChange_Bt to switch to it");
  // Markers are checked even in a stage without a second character, where a marker has nothing
  // valid to follow.
  for (const auto& [object, marker] : scriptsOf<Player_Fallow_Sc>(c.scene())) {
    // The followed object must itself carry Playaer_02_Sc; unset and wrong object give different
    // messages on the same field.
    GameObject* followed = marker->fallow_Obj.tryGet();
    if (!followed)
      c.problem({*object, "Player_Fallow_Sc", "fallow_Obj"},
                "not set: the marker reads its state every frame");
    else if (!followed->tryComponent<Playaer_02_Sc>())
      c.problem({*object, "Player_Fallow_Sc", "fallow_Obj"}, followed->path() + " has no Playaer_02_Sc");
  }
}

// ---- Camera switches and faces ----

void checkCameraSwitches(const CheckContext& c) {
  for (const auto& [object, change] : scriptsOf<Camera_Change>(c.scene())) {
    // Both ends of the switch must be rigs: if just one were, either the old view would not be
    // released or the new one would not be taken.
    requireRig(c, *object, "Camera_Change", "old_Camera", change->old_Camera, "entering switches it off");
    requireRig(c, *object, "Camera_Change", "new_Camera", change->new_Camera, "entering switches it on");
    requireTriggerArea(c, *object, "Camera_Change");
  }
  for (const auto& [object, on] : scriptsOf<Camera_On_Sc>(c.scene())) {
    // Tested for being set and no more: unlike the fields of Camera_Change, this object need not
    // hold a camera.
    if (!on->obj)
      c.problem({*object, "Camera_On_Sc", "obj"}, "not set: the character's entry switches it on");
    requireTriggerArea(c, *object, "Camera_On_Sc");
  }
}

void checkFaces(const CheckContext& c) {
  for (const auto& [object, faces] : scriptsOf<Player_Face_Change_Sc>(c.scene())) {
    // The first character's two renderers are required wherever the script is present, while the
    // second pair depends on the test further down.
    requireSpriteRenderer(c, *object, "Player_01_Face_Sprite_Obj", faces->Player_01_Face_Sprite_Obj,
                          "the first character's face is required");
    requireSpriteRenderer(c, *object, "Player_01_Face_Sprite_Obj_Special",
                          faces->Player_01_Face_Sprite_Obj_Special, "the special look takes its sprite");
    // A stage with one character leaves this unset, and then the second special face is not asked
    // for either. Once it is set, both become required.
    if (!faces->Player_02_Face_Sprite_Obj) continue;
    // The reference is known to be set here, so the reason is empty; the call serves to test for
    // the sprite renderer.
    requireSpriteRenderer(c, *object, "Player_02_Face_Sprite_Obj", faces->Player_02_Face_Sprite_Obj, "");
    requireSpriteRenderer(c, *object, "Player_02_Face_Sprite_Obj_Special",
                          faces->Player_02_Face_Sprite_Obj_Special,
                          "the second face is set, so the special look takes this sprite");
  }
}

// ---- The alternate controller ----

void checkAlternateController(const CheckContext& c) {
  // This controller keeps its own copies of the panel and clip references, so they are tested on
  // it and not on the hub.
  for (const auto& [object, controller] : scriptsOf<Player_01_Sc>(c.scene())) {
    requireSet(c, *object, "Player_01_Sc", {{"Hint_Obj", &controller->Hint_Obj}},
               "hidden on the first frame and on every contact leave");
    // An unset panel and a panel without its text script are separate cases, so the chain reports
    // at most one of them.
    if (GameObject* popUp = controller->PopUp.tryGet(); !popUp)
      c.problem({*object, "Player_01_Sc", "PopUp"}, "not set: the first frame shows the stage comment in it");
    else if (!popUp->tryComponent<Text_Box_Sc>())
      c.problem({*object, "Player_01_Sc", "PopUp"}, popUp->path() + " has no Text_Box_Sc");
    GameObject* options = controller->Option_Obj.tryGet();
    // Worked out null-safe before the chain, so each branch can rely on the ones above it. The
    // place of the problem moves with the cause: to the controller while the window script cannot
    // be reached, then to the options object whose Window is empty.
    const auto* window = options ? options->tryComponent<OPtion_Sccc>() : nullptr;
    if (!options)
      c.problem({*object, "Player_01_Sc", "Option_Obj"}, "not set: the back key opens its window");
    else if (!window)
      c.problem({*object, "Player_01_Sc", "Option_Obj"}, options->path() + " has no OPtion_Sccc");
    else if (!window->Window)
      c.problem({*options, "OPtion_Sccc", "Window"}, "not set: the back key opens it");
    // One button serves both directions here, so either tag is enough to require it; the hub has a
    // separate button for each.
    if (c.hasAreaTagged("Up") || c.hasAreaTagged("Down"))
      requireSet(c, *object, "Player_01_Sc", {{"Up_Bt", &controller->Up_Bt}},
                 "ladder areas show and hide it");
    // Ends the checks for this controller, not for the stage. A new check that does not depend on
    // an "is_Dead" area belongs above this line, or it would be skipped where there is none.
    if (!c.hasAreaTagged("is_Dead")) continue;
    requireSet(c, *object, "Player_01_Sc", {{"Nose_Img", &controller->Nose_Img}, {"Fade", &controller->Fade}},
               "an \"is_Dead\" area uses it");
    // The clip is used as an index, so the list needs at least kFatalClip + 1 entries; a count
    // equal to kFatalClip is still one short.
    if (controller->Audio_List.Count() <= kFatalClip)
      c.problem({*object, "Player_01_Sc", "Audio_List"},
                "clip " + std::to_string(kFatalClip) +
                    " is played on an \"is_Dead\" area but the list holds " +
                    std::to_string(controller->Audio_List.Count()));
  }
}

// Each group searches the scene for its own scripts and none uses another's result, so a group can
// be added or moved without affecting the rest.
void checkSecondStage(CheckContext& c) {
  checkSecondCharacterStage(c);
  checkCameraSwitches(c);
  checkFaces(c);
  checkAlternateController(c);
}

// Registered under its own rule name, apart from the first character's checks. The unnamed
// namespace keeps this variable distinct from the one of the same name there.
const bool registered = (registerStageRule(kSecondRule, checkSecondStage), true);

}  // namespace

}  // namespace sw::player_checks
