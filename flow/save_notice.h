#pragma once
// A save the preference store could not keep is told to the player on screen, so that no one
// plays on believing the stage is recorded (the log has the reason).
#include "engine/engine.h"

namespace sw {

inline constexpr const char* kSaveFailedNotice =
    "진행 상황을 저장하지 못했습니다. 저장 공간을 확인해 주세요.";
inline constexpr double kSaveFailedNoticeSeconds = 5;

// Shows the notice unless KEPT.
void tellIfNotSaved(Engine& engine, bool kept);

}  // namespace sw
