#include "flow/Ending_Cut_Sc.h"

#include "engine/reflection.h"
#include "flow/flow_checks.h"

namespace sw {

namespace {
constexpr int kMainScene = 0;
}  // namespace

// On the last page there is no next one: turning would hide every page and then fail on the
// missing page, leaving the book blank.
void Ending_Cut_Sc::is_Next_Page() {
  const int pages = Cut_List.size();
  if (COunt < 0 || COunt >= pages - 1) return;
  ++COunt;
  // Once the last page shows, the next button goes for good; going back does not bring it back.
  if (COunt >= pages - 1) bt->SetActive(false);
  showOnly(COunt);
}

void Ending_Cut_Sc::is_Re_Page() {
  if (COunt <= 0) return;
  --COunt;
  showOnly(COunt);
}

void Ending_Cut_Sc::Main_Go() { loadScene(kMainScene); }

void Ending_Cut_Sc::showOnly(int page) {
  for (ObjectRef& each : Cut_List) each->SetActive(false);
  Cut_List[page]->SetActive(true);
}

const Registration endingCutRegistration =
    ComponentClass<Ending_Cut_Sc>("Ending_Cut_Sc")
        .field("Cut_List", &Ending_Cut_Sc::Cut_List)
        .field("COunt", &Ending_Cut_Sc::COunt)
        .field("bt", &Ending_Cut_Sc::bt)
        .op("is_Next_Page", &Ending_Cut_Sc::is_Next_Page)
        .op("is_Re_Page", &Ending_Cut_Sc::is_Re_Page)
        .op("Main_Go", &Ending_Cut_Sc::Main_Go)
        .check(flow_checks::kEndingRule, flow_checks::checkPictureBook);

}  // namespace sw
