#pragma once
// A problem found in stage data or a command: where it is and what is wrong. Every layer that
// reports "this failed, here is why" hands back these.
#include <string>

namespace sw {

struct Problem {
  std::string where;  // "scenes/a.json: object Door, component Event_Sc", or empty
  std::string what;

  // "WHERE: WHAT", or WHAT alone when the place is unknown.
  std::string text() const { return where.empty() ? what : where + ": " + what; }
};

}  // namespace sw
