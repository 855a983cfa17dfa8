/*
 * Runs scripts' delayed calls and stepped routines against the scaled time and frame number its
 * caller passes in. invoke() and start() add entries, and run() first makes the calls that are
 * due, then resumes the routines whose wait is over. Script code runs under the engine's guard,
 * and a pending load ends the pass.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/reflection.h"
#include "engine/script.h"

namespace sw {

namespace {
// Lets a call due at 1.0 run when the summed time is 0.9999999, instead of a frame late.
constexpr double kTimeSlack = 1e-6;  // scaled time is summed frame by frame

bool isUnder(const GameObject& object, const GameObject& root) {
  return &object == &root || root.isAncestorOf(object);
}
}  // namespace

void Scheduler::invoke(Script& script, std::string operation, double due) {
  calls_.push_back({&script, std::move(operation), due, sequence_++});
}

// Stored before its first step, so that a deactivation during that step can find it and mark it
// stopped.
void Scheduler::start(Script& script, Routine routine, double now, int frame) {
  if (!routine.valid()) return;
  routines_.push_back({&script, std::move(routine), now, frame, false});
  // Like a call, a routine runs at once up to its first wait.
  auto it = std::prev(routines_.end());
  if (!step(*it, now, frame)) routines_.erase(it);
}

// Resumes the routine once and returns whether to keep it. A wait counts from the time of this
// step: 0.5 seconds at time 2.0 is due at 2.5.
bool Scheduler::step(Running& running, double now, int frame) {
  Engine& engine = running.script->engine();
  engine.guard(*running.script, "routine", [&] { running.routine.step(); });
  if (running.routine.done() || running.stopped) return false;
  auto& promise = running.routine.promise();
  if (promise.wait == Routine::promise_type::Wait::Seconds) running.due = now + promise.seconds;
  running.frame = frame;
  return true;
}

void Scheduler::run(double now, int frame) {
  // Delayed calls that are due, earliest first; those they add wait for a later pass.
  std::vector<DelayedCall> due;
  for (auto& call : calls_)
    if (call.due <= now + kTimeSlack) due.push_back(call);
  if (!due.empty()) {
    // Removed before any of them runs, so that calls added meanwhile stay queued for a later pass.
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                                [&](const DelayedCall& c) { return c.due <= now + kTimeSlack; }),
                 calls_.end());
    std::stable_sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
      return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (auto& call : due) {
      Engine& engine = call.script->engine();
      if (engine.loadPending()) return;
      Script* script = call.script;
      engine.guard(*script, "invoke", [&] {
        const ComponentType* type = TypeRegistry::instance().find(script->typeName());
        const OpInfo* op = type ? type->op(call.operation) : nullptr;
        if (!op) raise("no operation " + call.operation + " to invoke");
        NoReferences none("no argument");
        op->call(*script, nullptr, none);
      });
    }
  }
  for (auto it = routines_.begin(); it != routines_.end();) {
    Running& r = *it;
    if (r.stopped) {
      it = routines_.erase(it);
      continue;
    }
    if (r.script->engine().loadPending()) return;
    auto wait = r.routine.promise().wait;
    // A routine stepped in frame 10 and waiting for the next frame is ready from frame 11, so one
    // started this frame is not stepped twice.
    bool ready = wait == Routine::promise_type::Wait::Seconds ? r.due <= now + kTimeSlack : r.frame < frame;
    if (ready && !step(r, now, frame)) {
      it = routines_.erase(it);
      continue;
    }
    ++it;
  }
}

// Only marks the routines, because this may be called from a routine that is being stepped; step()
// or the next run() then has them erased.
void Scheduler::stopRoutinesUnder(const GameObject& object) {
  for (auto& r : routines_)
    if (isUnder(r.script->gameObject(), object)) r.stopped = true;
}

}  // namespace sw
