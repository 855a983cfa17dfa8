/*
 * Resets a tutorial to one page: the loop hides each page, the chosen one included, so showing
 * page_num must come after it or no page would stay visible.
 */
#include "flow/tuto_Sc.h"

#include "engine/reflection.h"
#include "flow/flow_checks.h"

namespace sw {

void tuto_Sc::is_next_list() {
  for (ObjectRef& page : image_List) page->SetActive(false);
  image_List[page_num]->SetActive(true);
}

const Registration tutoRegistration = ComponentClass<tuto_Sc>("tuto_Sc")
                                          .field("image_List", &tuto_Sc::image_List)
                                          .op("is_next_list", &tuto_Sc::is_next_list)
                                          .check(flow_checks::kMenuRule, flow_checks::checkTutorial);

}  // namespace sw
