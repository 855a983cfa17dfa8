// Stage checks of the event object's operations that buttons and animation events call: the
// targets, controllers, text meshes, cameras and clips that each call with its argument reaches.
#include <map>
#include <string>

#include "engine/checks.h"
#include "engine/components.h"
#include "world/Event_Sc.h"
#include "world/world_checks.h"

namespace sw::world_checks {

namespace {

// One bound call on an event object, with the place its problems are reported at.
struct EventCall {
  // The references point to data owned elsewhere, so an EventCall must not outlive the check it is
  // made for; checkBoundCalls builds it as a temporary. Only the place is held by value.
  const CheckContext& context;
  const BoundCall& bound;
  const GameObject& object;
  const Event_Sc& event;
  Place at;
};

// On failure num keeps its old value, so callers use it only after a true result.
bool wholeNumber(const EventCall& c, int& num) {
  auto n = c.context.wholeNumber(c.at, c.bound.arg);
  if (n) num = *n;
  return n.has_value();
}

// [num, "text"]: the form of the two-argument operations.
bool numberAndText(const EventCall& c, int& num) {
  const nlohmann::json& arg = c.bound.arg;
  // The tests stop at the first failure, so the elements are read only when the array has exactly
  // two. [2, "x"] passes and gives 2, while ["2", "x"] and [2.5, "x"] are reported.
  if (!arg.is_array() || arg.size() != 2 || !arg[0].is_number_integer() || !arg[1].is_string()) {
    c.context.problem(c.at, "takes [num, \"text\"], got " + arg.dump());
    return false;
  }
  num = arg[0].get<int>();
  return true;
}

void everyTarget(const EventCall& c) {
  for (int i = 0; i < c.event.Evnt_Obj_List.Count(); ++i)
    c.context.requireTarget(c.at, c.event.Evnt_Obj_List, i);
}

void setActive(const EventCall& c) {
  int num = 0;
  if (wholeNumber(c, num)) c.context.requireTarget(c.at, c.event.Evnt_Obj_List, num);
}

// Close and Close2 do nothing unless is_Sp_Obj is set; then they switch num and num + 1.
void setActivePair(const EventCall& c) {
  int num = 0;
  // The flag is tested first, so the argument of a call that would do nothing is not judged.
  if (!c.event.is_Sp_Obj || !wholeNumber(c, num)) return;
  c.context.requireTarget(c.at, c.event.Evnt_Obj_List, num);
  // The last index of the list is therefore not a usable argument: in a list of three, 2 would
  // also need element 3.
  c.context.requireTarget(c.at, c.event.Evnt_Obj_List, num + 1);
}

void onOff(const EventCall& c) {
  int num = 0;
  if (!wholeNumber(c, num)) return;
  // everyTarget walks only the indexes that exist, so the selected number needs its own test; 3 in
  // a list of three is caught by the line after it.
  everyTarget(c);
  c.context.requireTarget(c.at, c.event.Evnt_Obj_List, num);
}

void animStart(const EventCall& c) {
  int num = 0;
  if (!numberAndText(c, num)) return;
  if (GameObject* target = c.context.requireTarget(c.at, c.event.Evnt_Obj_List, num))
    requireAnimator(c.context, c.at, *target, "the call fires " + c.bound.arg[1].dump() + " on it");
}

void activeText(const EventCall& c) {
  int num = 0;
  if (numberAndText(c, num)) c.context.requireTarget(c.at, c.event.Evnt_Obj_List, num);
}

void sign(const EventCall& c) {
  int num = 0;
  // Other numbers end the check without a problem. The label is element 0 for both accepted
  // numbers.
  if (!wholeNumber(c, num) || (num != 0 && num != 1)) return;
  if (GameObject* label = c.context.requireTarget(c.at, c.event.Evnt_Obj_List, 0))
    c.context.requireComponent<TextMesh>(c.at, *label, "text mesh for the sign");
  requireClip(c.context, c.at, "Sound_Manager", kSignSound);
}

void cameras(const EventCall& c) {
  if (!c.event.cameraaaa) c.context.problem(c.at, "cameraaaa is not set");
  if (!c.event.player_cameraaaa) c.context.problem(c.at, "player_cameraaaa is not set");
}

void soundOn(const EventCall& c, const std::string& tag) {
  int num = 0;
  if (wholeNumber(c, num)) requireClip(c.context, c.at, tag, num);
}

using CallCheck = void (*)(const EventCall&);

// The table is built at the first call and then reused. The lambdas capture nothing, which lets
// them convert to the plain function pointer CallCheck.
const std::map<std::string, CallCheck>& callChecks() {
  static const std::map<std::string, CallCheck> checks = {
      {"is_Event_Set_Active", setActive},
      {"is_Event_Set_Active_Close", setActivePair},
      {"is_Event_Set_Active_Close2", setActivePair},
      {"is_Event_Set_Active_All", everyTarget},
      {"is_Anim_event_On_Off", onOff},
      {"is_Event_ANim_Start", animStart},
      {"is_Event_Active_Text", activeText},
      {"is_rand_text", sign},
      {"is_player_ben", cameras},
      {"is_Sound_Play", [](const EventCall& c) { soundOn(c, "Sound_Manager"); }},
      {"is_Sound2_Play", [](const EventCall& c) { soundOn(c, "Sound_Manager2"); }},
      {"is_BGM_Play", [](const EventCall& c) { soundOn(c, "Bgm_Manager"); }},
  };
  return checks;
}

}  // namespace

void checkBoundCalls(const CheckContext& context) {
  const std::string prefix = "Event_Sc.";
  for (const BoundCall& bound : context.boundCalls()) {
    // Searching backwards from position 0 matches the prefix only at the start of the name.
    // "Event_Sc.is_rand_text" passes, and the part after the prefix, "is_rand_text", becomes the
    // key for the table.
    if (!bound.target || bound.call.rfind(prefix, 0) != 0) continue;
    auto* event = bound.target->tryComponent<Event_Sc>();
    if (!event) continue;  // the scene loader reports calls to missing scripts
    auto check = callChecks().find(bound.call.substr(prefix.size()));
    // An operation without an entry in the table is passed over, so a new one stays unchecked
    // until it is added there.
    if (check == callChecks().end()) continue;
    check->second(EventCall{context, bound, *bound.target, *event, bound.place()});
  }
}

}  // namespace sw::world_checks
