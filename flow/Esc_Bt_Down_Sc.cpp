/*
 * Finds the options window once at the start, then shows it when the back key goes down. The link
 * button is a separate operation that does not touch the window.
 */
#include "flow/Esc_Bt_Down_Sc.h"

#include <string>

#include "engine/reflection.h"
#include "flow/flow_checks.h"
#include "flow/store_links.h"

namespace sw {

namespace {
const char* const kWindowChild = "Image";
const char* const kBackKey = "back";
}  // namespace

void Esc_Bt_Down_Sc::onStart() {
  // The lookup replaces any value the registered option_Obj field had before.
  option_Obj = gameObject().findChild(kWindowChild);
  if (!option_Obj) raise(gameObject().path() + " has no child named \"" + kWindowChild + "\"");
}

// The key only opens the window; closing it is up to the window itself.
void Esc_Bt_Down_Sc::onUpdate() {
  // keyPressed holds only in the frame the key goes down, so keeping the key held does not reopen
  // a window that was closed meanwhile.
  if (keyPressed(kBackKey) && option_Obj) option_Obj->SetActive(true);
}

void Esc_Bt_Down_Sc::is_Rw_Page() { openLink(std::string(store_links::kBackKeyPage)); }

const Registration escRegistration = ComponentClass<Esc_Bt_Down_Sc>("Esc_Bt_Down_Sc")
                                         .field("option_Obj", &Esc_Bt_Down_Sc::option_Obj)
                                         .op("is_Rw_Page", &Esc_Bt_Down_Sc::is_Rw_Page)
                                         .check(flow_checks::kMenuRule, flow_checks::checkBackButton);

}  // namespace sw
