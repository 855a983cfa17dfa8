#pragma once
// The world scripts' stage checks, declared here for the reflection tables of the classes they
// check: rule "world" (event objects, tappables, the event object's bound calls) and rule
// "world.relays" (animation relays, breakables, timers and their calls).
#include <string>

#include "engine/checks.h"

namespace sw {

class Anim_Event_Sccc;
class Break_Obj_Sc;
class Event_Sc;
class TIme_Atk_Sc;
class Timer_Event_Sc;

namespace world_checks {

inline const std::string kRule = "world";
inline const std::string kRelayRule = "world.relays";

// TARGET must carry an animator, since WHY.
void requireAnimator(const CheckContext& context, const Place& at, const GameObject& target,
                     const std::string& why);
// Sound NUM must have a clip in the manager tagged TAG.
void requireClip(const CheckContext& context, const Place& at, const std::string& tag, int num);

void checkEvent(CheckContext& context, const GameObject& object, const Event_Sc& event);
void checkAnimEvent(CheckContext& context, const GameObject& object, const Anim_Event_Sccc& relay);
void checkBreakable(CheckContext& context, const GameObject& object, const Break_Obj_Sc& breakable);
void checkTimerEvent(CheckContext& context, const GameObject& object, const Timer_Event_Sc& timer);
void checkCountdown(CheckContext& context, const GameObject& object, const TIme_Atk_Sc& countdown);

// The event object's operations that buttons and animation events call (stage_checks_calls.cpp).
void checkBoundCalls(const CheckContext& context);

}  // namespace world_checks

}  // namespace sw
