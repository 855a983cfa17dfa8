#pragma once
// A tutorial's pages: its animation returns it to the page in page_num (always the first).
#include <cstdint>

#include "engine/script.h"

namespace sw {

class tuto_Sc : public Script {
 public:
  List<ObjectRef> image_List;

  // Called by the tutorial's animation event.
  void is_next_list();

 private:
  int32_t page_num = 0;
};

}  // namespace sw
