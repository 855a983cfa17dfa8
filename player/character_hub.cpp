/*
 * Carries out the shared services by reaching into components of the referenced objects.
 * fatalContact builds on these services and, outside a dream, also slows the time scale, which
 * recoverFromSlowMotion then raises again in steps. armTapSurface only prepares a later tap by
 * storing a number in Obj_Click_Sc.
 */
#include "player/character_hub.h"

#include "engine/animator.h"
#include "flow/Fade_Sc.h"
#include "player/Memo_Sc.h"
#include "player/Player_Sc.h"
#include "player/Sound_Play_Sc.h"
#include "player/Text_Box_Sc.h"
#include "world/Obj_Click_Sc.h"

namespace sw {

// ---- Services ----

void CharacterHub::is_PopUP(const std::string& text) { PopUp->component<Text_Box_Sc>().is_PopUp(text); }
void CharacterHub::is_BGM_Play(int num) { BGM_Manager->component<Sound_Play_Sc>().is_Play(num); }
void CharacterHub::is_Fade() { Fade->component<Animator>().SetTrigger("is_Move"); }
void CharacterHub::is_Fade2() { Fade->component<Animator>().SetTrigger("is_Move2"); }
void CharacterHub::is_Fade3_Next() { Fade->component<Animator>().SetTrigger("is_Move3"); }

// The trigger goes first: a panel without Fade_Sc has already started its fade when the store fails.
void CharacterHub::is_Fade4_Next(int num) {
  Fade->component<Animator>().SetTrigger("is_Move4");
  Fade->component<Fade_Sc>().is_Scene_Num = num;
}

void CharacterHub::is_Memo(const std::string& text) {
  memo->SetActive(true);
  memo->component<Memo_Sc>().memo_Text->setText(text);
}

void CharacterHub::is_List_Sound(int num) {
  SoundSource& source = component<SoundSource>();
  source.clip = Audio_List[num];
  source.Play();
}

void CharacterHub::is_Player_State_num(int num) { Player_State = num; }

void CharacterHub::is_Playaer_Ben() {
  Player_State = 4;
  component<Animator>().SetTrigger("is_Ben");
}

// ---- Rules ----

void CharacterHub::recoverFromSlowMotion() {
  if (!im_Atk) return;
  ++speed_count;
  if (speed_count < speed_Max_Count) return;
  // From 0.3 the scale goes to 0.5, 0.7 and 0.9; the fourth step gives 1.1, which is capped at 1
  // and ends the recovery. With speed_Max_Count at 10 that takes 40 calls.
  float scale = timeScale() + kRecoveryStep;
  if (scale >= 1.0f) {
    scale = 1.0f;
    im_Atk = false;
  }
  setTimeScale(scale);
  speed_count = 0;
}

void CharacterHub::fatalContact() {
  // The dream branch returns before the protection test, so is_Player_Not_Dead has no effect in a
  // dream.
  if (is_Dream) {
    is_List_Sound(kFatalClip);
    Player_State = 4;
    Nose_Img->SetActive(true);
    is_Fade();
    is_Dream_Evnet->component<Animator>().SetTrigger("is_Reset");
    return;
  }
  if (is_Player_Not_Dead) return;
  // Without this flag recoverFromSlowMotion returns at once and would not raise the time scale
  // again.
  im_Atk = true;
  setTimeScale(kSlowMotion);
  is_List_Sound(kFatalClip);
  log("게임오버");
  Player_State = 4;
  Nose_Img->SetActive(true);
  is_Fade();
}

void CharacterHub::armTapSurface(int openNum) {
  Hint_Obj->SetActive(true);
  Obj_Manager->SetActive(true);
  Obj_Manager->component<Obj_Click_Sc>().Obj_Open_Num = openNum;
}

}  // namespace sw
