#include "player/ChaChange_Bt.h"

#include "engine/reflection.h"
#include "player/Playaer_02_Sc.h"
#include "player/Player_Sc.h"

namespace sw {

namespace {
constexpr int32_t kFirstControlled = 0;
constexpr int32_t kSecondControlled = 1;
}  // namespace

void ChaChange_Bt::onStart() { player = &findWithTag("Player")->component<Player_Sc>(); }

// Looked up at every step, so a stage without a second character fails at the first step that
// needs it, after the steps before it.
Playaer_02_Sc& ChaChange_Bt::second() const { return player->Sub_Palyer->component<Playaer_02_Sc>(); }

// Control passes to the second character: its camera and pad, no wait/follow icons.
void ChaChange_Bt::is_Change_player01() {
  if (state != kFirstControlled) return;
  player_01_Bt->SetActive(true);
  player_02_Bt->SetActive(false);
  second().is_Auto_Move = false;
  second().is_Change_Cha();
  second().is_Reset_Sub_Player_Motion();
  Player_01_Ui->SetActive(false);
  Player_02_Ui->SetActive(true);
  is_Sub_Player_Wait();
  is_Sub_Player_icon_close();
  state = kSecondControlled;
}

// Control returns to the first character; the second one is left waiting.
void ChaChange_Bt::is_Change_player02() {
  if (state != kSecondControlled) return;
  is_Sub_Player_Wait();
  player_01_Bt->SetActive(false);
  player_02_Bt->SetActive(true);
  second().is_Change_Player1();
  Player_01_Ui->SetActive(true);
  Player_02_Ui->SetActive(false);
  state = kFirstControlled;
}

void ChaChange_Bt::is_Sub_Player_Wait() {
  second().is_Auto_Move = false;
  second().is_Reset_Sub_Player_Motion();
  Sub_Player_Ai_Ui1->SetActive(true);
  Sub_Player_Ai_Ui2->SetActive(false);
}

void ChaChange_Bt::is_Sub_Player_Follow() {
  second().is_Auto_Move = true;
  Sub_Player_Ai_Ui1->SetActive(false);
  Sub_Player_Ai_Ui2->SetActive(true);
}

void ChaChange_Bt::is_Sub_Player_icon_close() {
  second().is_Auto_Move = false;
  Sub_Player_Ai_Ui1->SetActive(false);
  Sub_Player_Ai_Ui2->SetActive(false);
}

const Registration characterSwitchRegistration =
    ComponentClass<ChaChange_Bt>("ChaChange_Bt")
        .field("player_01_Bt", &ChaChange_Bt::player_01_Bt)
        .field("player_02_Bt", &ChaChange_Bt::player_02_Bt)
        .field("player", &ChaChange_Bt::player)
        .field("player2", &ChaChange_Bt::player2)
        .field("state", &ChaChange_Bt::state)
        .field("Player_01_Ui", &ChaChange_Bt::Player_01_Ui)
        .field("Player_02_Ui", &ChaChange_Bt::Player_02_Ui)
        .field("Sub_Player_Ai_Ui1", &ChaChange_Bt::Sub_Player_Ai_Ui1)
        .field("Sub_Player_Ai_Ui2", &ChaChange_Bt::Sub_Player_Ai_Ui2)
        .op("is_Change_player01", &ChaChange_Bt::is_Change_player01)
        .op("is_Change_player02", &ChaChange_Bt::is_Change_player02)
        .op("is_Sub_Player_Wait", &ChaChange_Bt::is_Sub_Player_Wait)
        .op("is_Sub_Player_Follow", &ChaChange_Bt::is_Sub_Player_Follow)
        .op("is_Sub_Player_icon_close", &ChaChange_Bt::is_Sub_Player_icon_close);

}  // namespace sw
