#include "flow/Game_Clear_Sc.h"

#include "engine/reflection.h"
#include "flow/save_notice.h"

namespace sw {

void Game_Clear_Sc::onCreate() {
  if (is_Save) is_Clear_Save();
}

// The mark stays as the scene set it until the game has been finished once.
void Game_Clear_Sc::onStart() {
  if (!Mark || getPrefInt(kGameClearKey) < 1) return;
  Mark->SetActive(true);
}

void Game_Clear_Sc::is_Clear_Save() { tellIfNotSaved(engine(), setPrefInt(kGameClearKey, 1)); }

const Registration gameClearRegistration = ComponentClass<Game_Clear_Sc>("Game_Clear_Sc")
                                               .field("is_Save", &Game_Clear_Sc::is_Save)
                                               .field("Mark", &Game_Clear_Sc::Mark)
                                               .op("is_Clear_Save", &Game_Clear_Sc::is_Clear_Save);

}  // namespace sw
