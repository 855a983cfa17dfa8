#pragma once
// The ending's picture book: pages turned with a previous and a next button, and a button that
// returns to the main scene.
#include <cstdint>

#include "engine/script.h"

namespace sw {

class Ending_Cut_Sc : public Script {
 public:
  List<ObjectRef> Cut_List;  // the pages in reading order
  int32_t COunt = 0;         // the page shown
  ObjectRef bt;              // the next-page button

  void is_Next_Page();
  void is_Re_Page();
  void Main_Go();

 private:
  void showOnly(int page);
};

}  // namespace sw
