// `stairwell check` rules for the stage progress, stage select, menu and tutorial scripts.
#include <algorithm>
#include <string>

#include "engine/checks.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "flow/Esc_Bt_Down_Sc.h"
#include "flow/OPtion_Sccc.h"
#include "flow/Stage_Save_Sc.h"
#include "flow/Stage_Select_Sc.h"
#include "flow/flow_checks.h"
#include "flow/tuto_Sc.h"

namespace sw::flow_checks {

namespace {

// The highest build index that progress can store: the last scene holding Stage_Save_Sc, or the
// reset value 1 when none does. Scenes that fail to load are reported on their own.
int highestRecordedStage(Engine& engine) {
  int highest = 1;
  const auto& files = engine.buildList();
  for (size_t i = 0; i < files.size(); ++i) {
    SceneLoadResult result = loadSceneFile(engine, engine.scenesDir() / files[i], static_cast<int>(i));
    if (!result.scene) continue;
    result.scene->index();
    for (GameObject* object : result.scene->objects())
      if (object->tryComponent<Stage_Save_Sc>()) highest = std::max(highest, static_cast<int>(i));
  }
  return highest;
}

void checkCoverList(const CheckContext& c, const GameObject& object, const List<ObjectRef>& covers,
                    int highestStage) {
  const Place at{object, "Stage_Select_Sc", "Stage_Listtt"};
  for (int i = 0; i < covers.Count(); ++i)
    if (!covers.items()[i]) c.problem(at, "cover " + std::to_string(i) + " is empty");
  const int needed = highestStage - kFirstCoveredStage + 1;
  if (covers.Count() < needed)
    c.problem(at, "holds " + std::to_string(covers.Count()) + " covers, but progress can reach build index " +
                      std::to_string(highestStage) + ", which needs " + std::to_string(needed));
}

void checkStageSelect(CheckContext& c) {
  if (!c.first<Stage_Select_Sc>()) return;
  const int highest = highestRecordedStage(c.engine());
  c.forEach<Stage_Select_Sc>([&](GameObject& object, Stage_Select_Sc& select) {
    checkCoverList(c, object, select.Stage_Listtt, highest);
  });
}

// Buttons that load a scene by number must name one of the build list.
void checkSceneButtons(CheckContext& c) {
  const auto sceneCount = static_cast<int64_t>(c.engine().buildList().size());
  auto loadsScene = [](const std::string& call) {
    return call == "Stage_Clear_Sc.is_Load_Stage" || call == "Stage_Select_Sc.is_State_Go";
  };
  auto checkBindings = [&](const GameObject& object, const std::vector<Binding>& bindings,
                           const char* field) {
    for (const Binding& binding : bindings) {
      if (!loadsScene(binding.call)) continue;
      // A binding without an argument passes 0, the main scene.
      const bool integer = binding.arg.is_null() || binding.arg.is_number_integer();
      const int64_t index = integer && !binding.arg.is_null() ? binding.arg.get<int64_t>() : 0;
      const bool valid = integer && index >= 0 && index < sceneCount;
      if (!valid)
        c.problem({object, "Button", field}, binding.call + " with " + binding.arg.dump() +
                                                 ": the build list holds " + std::to_string(sceneCount) +
                                                 " scenes");
    }
  };
  c.forEach<Button>([&](GameObject& object, Button& button) {
    checkBindings(object, button.onClick, "onClick");
    checkBindings(object, button.onPress, "onPress");
    checkBindings(object, button.onRelease, "onRelease");
  });
}

const bool registered = [] {
  registerStageRule("flow.stage_select", checkStageSelect);
  registerStageRule("flow.scene_buttons", checkSceneButtons);
  return true;
}();

}  // namespace

void checkBackButton(CheckContext& c, const GameObject& object, const Esc_Bt_Down_Sc&) {
  if (!object.findChild("Image"))
    c.problem({object, "Esc_Bt_Down_Sc"}, "no child named \"Image\" (the options window)");
}

void checkOptions(CheckContext& c, const GameObject& object, const OPtion_Sccc& options) {
  c.requireSet({object, "OPtion_Sccc", "Sound_Off"}, options.Sound_Off);
  // The window is the game's pause: without the panel the game plays on behind it.
  if (!object.tryComponent<PausePanel>())
    c.problem({object, "OPtion_Sccc"},
              "the options window does not pause the game: give its object a PausePanel");
}

void checkTutorial(CheckContext& c, const GameObject& object, const tuto_Sc& tutorial) {
  const Place at{object, "tuto_Sc", "image_List"};
  if (tutorial.image_List.empty()) c.problem(at, "holds no page");
  for (int i = 0; i < tutorial.image_List.Count(); ++i)
    if (!tutorial.image_List.items()[i]) c.problem(at, "page " + std::to_string(i) + " is empty");
}

}  // namespace sw::flow_checks
