#pragma once
// Checked access to the list fields of the world scripts. std::vector<bool> hands out proxies, not
// references, so List<bool>'s own index operator cannot serve the lock lists; and an element of
// an object list may be an empty reference, which must fail with the list's name in the error.
#include <string>

#include "engine/error.h"
#include "engine/refs.h"

namespace sw {

inline std::string listLabel(const char* label) { return label ? label : "list"; }

inline void checkBoolIndex(const List<bool>& list, int index) {
  if (index < 0 || index >= list.Count())
    raise("index " + std::to_string(index) + " outside " + listLabel(list.label) + " (" +
          std::to_string(list.Count()) + " items)");
}

inline bool boolAt(const List<bool>& list, int index) {
  checkBoolIndex(list, index);
  return list.items()[static_cast<size_t>(index)];
}

inline void setBoolAt(List<bool>& list, int index, bool value) {
  checkBoolIndex(list, index);
  list.items()[static_cast<size_t>(index)] = value;
}

// Element INDEX of an object list: outside the list or an empty element is an engine error.
inline GameObject& objectAt(const List<ObjectRef>& list, int index) {
  const ObjectRef& element = list[index];
  if (!element) raise("empty reference " + listLabel(list.label) + "[" + std::to_string(index) + "]");
  return *element;
}

}  // namespace sw
