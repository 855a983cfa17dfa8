#pragma once
// Delayed calls by operation name and stepped routines, both counted in scaled time.
#include <list>
#include <string>
#include <vector>

#include "engine/routine.h"

namespace sw {

class Script;
class GameObject;

class Scheduler {
 public:
  void invoke(Script& script, std::string operation, double due);
  void start(Script& script, Routine routine, double now, int frame);
  // Runs what is due at scaled time NOW in frame FRAME: delayed calls, then routine steps.
  void run(double now, int frame);
  // Stops the routines of scripts on OBJECT and below it.
  void stopRoutinesUnder(const GameObject& object);
  size_t routineCount() const { return routines_.size(); }

 private:
  struct DelayedCall {
    Script* script;
    std::string operation;
    double due;
    long sequence;
  };
  struct Running {
    Script* script;
    Routine routine;
    double due;  // for waits in seconds
    int frame;   // for next-frame waits: resumes in a later frame
    bool stopped = false;
  };
  bool step(Running& running, double now, int frame);  // false once finished

  std::vector<DelayedCall> calls_;
  std::list<Running> routines_;  // stable while a step starts more routines
  long sequence_ = 0;
};

}  // namespace sw
