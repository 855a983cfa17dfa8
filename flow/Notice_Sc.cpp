#include "flow/Notice_Sc.h"

#include "engine/reflection.h"
#include "engine/settings.h"

namespace sw {

// At creation, so that a player who has read it never sees it, not even for a frame.
void Notice_Sc::onCreate() {
  if (playerSettings().noticeSeen) gameObject().SetActive(false);
}

void Notice_Sc::is_Ok() {
  changeSetting(setting_keys::kNoticeSeen, 1);
  gameObject().SetActive(false);
}

void Notice_Sc::is_Settings() {
  is_Ok();
  if (Settings) Settings->SetActive(true);
}

const Registration noticeRegistration = ComponentClass<Notice_Sc>("Notice_Sc")
                                            .field("Settings", &Notice_Sc::Settings)
                                            .op("is_Ok", &Notice_Sc::is_Ok)
                                            .op("is_Settings", &Notice_Sc::is_Settings);

}  // namespace sw
