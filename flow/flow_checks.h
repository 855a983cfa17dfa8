#pragma once
// The flow scripts' stage checks, declared here for the reflection tables of the classes they
// check: the menus (rule "flow.menus") and the ending, picture book and cut scenes (rule
// "flow.ending_and_cut_scenes"). The stage select and the scene buttons are stage rules.
#include <string>

namespace sw {

class CheckContext;
class Ending_Cut_Sc;
class Ending_Sc;
class Esc_Bt_Down_Sc;
class Ev_Sc;
class GameObject;
class OPtion_Sccc;
class tuto_Sc;

namespace flow_checks {

inline const std::string kMenuRule = "flow.menus";
inline const std::string kEndingRule = "flow.ending_and_cut_scenes";

void checkBackButton(CheckContext& context, const GameObject& object, const Esc_Bt_Down_Sc& button);
void checkOptions(CheckContext& context, const GameObject& object, const OPtion_Sccc& options);
void checkTutorial(CheckContext& context, const GameObject& object, const tuto_Sc& tutorial);
void checkEnding(CheckContext& context, const GameObject& object, const Ending_Sc& ending);
void checkPictureBook(CheckContext& context, const GameObject& object, const Ending_Cut_Sc& book);
void checkCutScene(CheckContext& context, const GameObject& object, const Ev_Sc& ev);

}  // namespace flow_checks

}  // namespace sw
