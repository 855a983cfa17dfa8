/*
 * Has the recording written and reports the outcome in the text. An empty path means failure: the
 * reason goes to the log, and the player reads only a short message.
 */
#include "flow/Recording_Save_Sc.h"

#include "engine/checks.h"
#include "engine/reflection.h"
#include "flow/flow_checks.h"

namespace sw {

void Recording_Save_Sc::is_Save() {
  std::string why;
  std::filesystem::path file = saveRecording(why);
  if (file.empty()) {
    log("warning: the recording was not saved: " + why);  // the why is for the terminal
    Result_Text->setText("기록을 저장하지 못했다.");
    return;
  }
  Result_Text->setText("기록을 저장했다:\n" + file.string());
}

const Registration recordingSaveRegistration =
    ComponentClass<Recording_Save_Sc>("Recording_Save_Sc")
        .field("Result_Text", &Recording_Save_Sc::Result_Text)
        .op("is_Save", &Recording_Save_Sc::is_Save)
        .check(flow_checks::kMenuRule,
               [](CheckContext& c, const GameObject& object, const Recording_Save_Sc& save) {
                 // is_Save writes to this text on success and on failure without testing it, so a
                 // scene has to set it.
                 c.requireSet({object, "Recording_Save_Sc", "Result_Text"}, save.Result_Text);
               });

}  // namespace sw
