#pragma once
// Brings monsters into the stage by number: each waits inactive until it is dropped.
#include "engine/script.h"

namespace sw {

class Enemy_Drop_Sc : public Script {
 public:
  List<ObjectRef> Enemy_List;

  void is_Enemy_Drop(int num);
};

}  // namespace sw
