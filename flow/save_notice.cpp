/*
 * Shows the failed-save notice only when the save was not kept.
 */
#include "flow/save_notice.h"

namespace sw {

void tellIfNotSaved(Engine& engine, bool kept) {
  if (!kept) engine.showNotice(kSaveFailedNotice, kSaveFailedNoticeSeconds);
}

}  // namespace sw
