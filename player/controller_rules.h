#pragma once
// Rules that the girl's two controllers (the hub `Player_Sc` and the alternate controller
// `Player_01_Sc`) share word for word: the slow-motion recovery, the fatal contact and arming
// the tap surface. Both keep their own fields; these work on either.
#include "engine/animator.h"
#include "engine/engine.h"
#include "player/Player_Sc.h"
#include "world/Obj_Click_Sc.h"

namespace sw::controller {

inline constexpr float kRecoveryStep = 0.2f;
inline constexpr float kSlowMotion = 0.3f;  // time scale right after a fatal contact
inline constexpr int kKeypadOpen = 1;       // tap surface: open the main keypad
inline constexpr int kBendOpen = 2;         // tap surface: open the object in front and bend

// Counts frames, not time, so the slow motion it undoes does not stretch it.
template <class Controller>
void recoverFromSlowMotion(Controller& c) {
  if (!c.im_Atk) return;
  ++c.speed_count;
  if (c.speed_count < c.speed_Max_Count) return;
  Engine& engine = c.engine();
  float scale = engine.timeScale() + kRecoveryStep;
  if (scale >= 1.0f) {
    scale = 1.0f;
    c.im_Atk = false;
  }
  engine.setTimeScale(scale);
  c.speed_count = 0;
}

// An "is_Dead" area: the dream resets, a protected character lives on, anyone else dies in
// slow motion behind the fade.
template <class Controller>
void fatalContact(Controller& c) {
  if (c.is_Dream) {
    c.is_List_Sound(kFatalClip);
    c.Player_State = 4;
    c.Nose_Img->SetActive(true);
    c.is_Fade();
    c.is_Dream_Evnet->template component<Animator>().SetTrigger("is_Reset");
    return;
  }
  if (c.is_Player_Not_Dead) return;
  c.im_Atk = true;
  c.engine().setTimeScale(kSlowMotion);
  c.is_List_Sound(kFatalClip);
  c.engine().log("게임오버");
  c.Player_State = 4;
  c.Nose_Img->SetActive(true);
  c.is_Fade();
}

template <class Controller>
void armTapSurface(Controller& c, int openNum) {
  c.Hint_Obj->SetActive(true);
  c.Obj_Manager->SetActive(true);
  c.Obj_Manager->template component<Obj_Click_Sc>().Obj_Open_Num = openNum;
}

}  // namespace sw::controller
