#pragma once
// Checked access to the puzzles' list fields: List<bool> cannot hand out references (the
// vector of bool keeps proxies), and an empty element of an object list must name its list.
#include <string>

#include "engine/error.h"
#include "engine/refs.h"

namespace sw::puzzles {

inline std::string nameOf(const char* label) { return label ? label : "list"; }

inline void setFlag(List<bool>& list, int index, bool value) {
  if (index < 0 || index >= list.Count())
    raise("index " + std::to_string(index) + " outside " + nameOf(list.label) + " (" +
          std::to_string(list.Count()) + " items)");
  list.items()[static_cast<size_t>(index)] = value;
}

inline GameObject& element(const List<ObjectRef>& list, int index) {
  const ObjectRef& item = list[index];
  if (!item) raise("empty reference " + nameOf(list.label) + "[" + std::to_string(index) + "]");
  return *item;
}

}  // namespace sw::puzzles
