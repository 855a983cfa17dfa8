/*
 * Shows or hides the Image beside it according to the cell's number, and registers that number and
 * operation under string names for use through reflection.
 */
#include "puzzles/Five_Stage_Puzz_Item.h"

#include "engine/components.h"
#include "engine/reflection.h"

namespace sw {

void Five_Stage_Puzz_Item::is_Num_Zero() {
  if (this_Num == 0) component<Image>().setEnabled(false);
  if (this_Num == 1) component<Image>().setEnabled(true);
}

const Registration fiveStagePuzzItemRegistration =
    ComponentClass<Five_Stage_Puzz_Item>("Five_Stage_Puzz_Item")
        .field("this_Num", &Five_Stage_Puzz_Item::this_Num)
        .op("is_Num_Zero", &Five_Stage_Puzz_Item::is_Num_Zero);

}  // namespace sw
