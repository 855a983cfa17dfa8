// `stairwell check` rules for the ending, the cut-scene event script, the title scene and the
// sky fade. Each problem here would otherwise be an engine error in the middle of an animation
// event or a button press, or a page turn that leaves the picture book blank.
#include <string>

#include "engine/animator.h"
#include "engine/checks.h"
#include "engine/engine.h"
#include "flow/Ending_Cut_Sc.h"
#include "flow/Ending_Sc.h"
#include "flow/Ev_Sc.h"
#include "flow/Op_ANim_Sc.h"
#include "flow/flow_checks.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"

namespace sw::flow_checks {

namespace {

bool calls(const BoundCall& bound, const std::string& type, const std::string& op) {
  return bound.call == type + "." + op;
}

bool intArgWithin(const BoundCall& bound, int64_t count) {
  return bound.arg.is_number_integer() && bound.arg.get<int64_t>() >= 0 && bound.arg.get<int64_t>() < count;
}

// These problems lead with the call alone: "CALL MESSAGE".
void problem(const CheckContext& c, const BoundCall& bound, const std::string& message) {
  Place at = bound.origin();
  at.prefix = bound.call + " ";
  c.problem(at, message);
}

// The hub that the ending and the cut-scene relay to.
bool hasHub(const CheckContext& c) { return c.tagged<Player_Sc>("Player") != nullptr; }

// Music and sounds are played through the managers that the hub finds by tag at creation.
int clipCount(const CheckContext& c, const std::string& tag) {
  const ClipList clips = c.clips<Sound_Play_Sc>(tag);
  return clips.holds ? clips.count : -1;
}

void requireAnimator(const CheckContext& c, const Place& at, const ObjectRef& ref) {
  c.requireComponent<Animator>(at, ref);
}

void checkCutSceneCalls(const CheckContext& c) {
  const int sounds = clipCount(c, "Sound_Manager");
  const int music = clipCount(c, "Bgm_Manager");
  const bool hub = hasHub(c);
  const auto sceneCount = static_cast<int64_t>(c.engine().buildList().size());
  for (const BoundCall& call : c.boundCalls()) {
    const bool relay = calls(call, "Ev_Sc", "is_Fade3") || calls(call, "Ev_Sc", "is_soundPlay") ||
                       calls(call, "Ev_Sc", "is_BGMPlay");
    if (relay && !hub) problem(c, call, "needs an active object tagged Player with Player_Sc");
    if (calls(call, "Ev_Sc", "is_soundPlay") && sounds >= 0 && !intArgWithin(call, sounds))
      problem(c, call,
              "with " + call.arg.dump() + ": Sound_Manager holds " + std::to_string(sounds) + " clips");
    if (calls(call, "Ev_Sc", "is_BGMPlay") && music >= 0 && !intArgWithin(call, music))
      problem(c, call, "with " + call.arg.dump() + ": Bgm_Manager holds " + std::to_string(music) + " clips");
    if (calls(call, "Ev_Sc", "is_Next_Scene") && c.scene().buildIndex() + 1 >= sceneCount)
      problem(c, call, "from the last scene of the build list");
  }
}

void checkTitleLoads(const CheckContext& c) {
  const auto sceneCount = static_cast<int64_t>(c.engine().buildList().size());
  for (const BoundCall& call : c.boundCalls())
    if (calls(call, "Op_ANim_Sc", "is_Sc_Load") && !intArgWithin(call, sceneCount))
      problem(c, call,
              "with " + call.arg.dump() + ": the build list holds " + std::to_string(sceneCount) + " scenes");
}

// The calls that cut scenes and the title make, once their objects have been checked.
void checkSceneCalls(CheckContext& c) {
  if (c.first<Ev_Sc>()) checkCutSceneCalls(c);
  checkTitleLoads(c);
}

const bool registered = (registerStageRule(kEndingRule, checkSceneCalls), true);

}  // namespace

void checkEnding(CheckContext& c, const GameObject& object, const Ending_Sc& ending) {
  const Place at{object, "Ending_Sc"};
  if (!hasHub(c)) c.problem(at.with("Player"), "no active object tagged Player has Player_Sc");
  c.requireSet(at.with("Player_Img"), ending.Player_Img);
  c.requireSet(at.with("Enemy_01"), ending.Enemy_01);
  requireAnimator(c, at.with("Fade"), ending.Fade);
  const int music = clipCount(c, "Bgm_Manager");
  if (music < 0)
    c.problem(at, "Reset plays music " + std::to_string(kClosingMusic) +
                      ", but no active object tagged Bgm_Manager has Sound_Play_Sc");
  else if (music <= kClosingMusic)
    c.problem(at, "Reset plays music " + std::to_string(kClosingMusic) + ", but Bgm_Manager holds " +
                      std::to_string(music) + " clips");
  for (const BoundCall& call : c.boundCalls())
    if (calls(call, "Ending_Sc", "is_PopUP") && !intArgWithin(call, ending.Text_List.Count()))
      problem(c, call,
              "with " + call.arg.dump() + ": Text_List holds " + std::to_string(ending.Text_List.Count()) +
                  " texts");
}

void checkPictureBook(CheckContext& c, const GameObject& object, const Ending_Cut_Sc& book) {
  const Place at{object, "Ending_Cut_Sc"};
  const int pages = book.Cut_List.Count();
  if (pages < 2) c.problem(at.with("Cut_List"), "needs at least two pages");
  for (int i = 0; i < pages; ++i)
    if (!book.Cut_List.items()[i]) c.problem(at.with("Cut_List"), "page " + std::to_string(i) + " is empty");
  if (book.COunt < 0 || book.COunt >= pages)
    c.problem(at.with("COunt"), "start page " + std::to_string(book.COunt) + " is outside the " +
                                    std::to_string(pages) + " pages");
  c.requireSet(at.with("bt"), book.bt);
}

void checkCutScene(CheckContext& c, const GameObject& object, const Ev_Sc& ev) {
  const Place at{object, "Ev_Sc"};
  requireAnimator(c, at.with("Fade2"), ev.Fade2);
  c.requireSet(at.with("is_Text"), ev.is_Text);
  if (!(ev.soundvol >= 0 && ev.soundvol <= 1))
    c.problem(at.with("soundvol"), "a volume lies between 0 and 1");
}

}  // namespace sw::flow_checks
