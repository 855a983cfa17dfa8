#pragma once
// A problem found in stage data or a command: where it is and what is wrong, and the result of
// anything that can fail that way. Every layer that reports "this failed, here is why" hands
// back these; this folder needs nothing of the others.
#include <string>
#include <utility>
#include <variant>

namespace sw {

struct Problem {
  std::string where;  // "scenes/a.json: object Door, component Event_Sc", or empty
  std::string what;

  // "WHERE: WHAT", or WHAT alone when the place is unknown.
  std::string text() const { return where.empty() ? what : where + ": " + what; }
};

// A value, or the problem E that kept it from being made.
template <class T, class E = Problem>
class Result {
 public:
  Result(T value) : held_(std::move(value)) {}      // NOLINT: a result is made from either
  Result(E problem) : held_(std::move(problem)) {}  // NOLINT
  bool ok() const { return held_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(held_); }
  const T& value() const { return std::get<0>(held_); }
  const E& problem() const { return std::get<1>(held_); }

 private:
  std::variant<T, E> held_;
};

}  // namespace sw
