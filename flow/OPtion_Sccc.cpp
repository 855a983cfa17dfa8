/*
 * Carries out the buttons of the options window and keeps no state of its own. The sound switch
 * sets the picture and the listener volume as a pair without reading either back, so repeating the
 * same call changes nothing more.
 */
#include "flow/OPtion_Sccc.h"

#include <string>

#include "engine/reflection.h"
#include "flow/flow_checks.h"
#include "flow/store_links.h"

namespace sw {

namespace {
constexpr int kMainScene = 0;
constexpr float kSoundOnVolume = 1;
constexpr float kSoundOffVolume = 0;
}  // namespace

void OPtion_Sccc::is_Re() { loadScene(kMainScene); }

void OPtion_Sccc::is_Re_V() { openLink(std::string(store_links::kOptionsPage)); }

void OPtion_Sccc::is_Exit() { quit(); }

// The picture is switched first and without a test, so Sound_Off has to be set in the scene.
void OPtion_Sccc::SoundON() {
  Sound_Off->SetActive(true);
  setListenerVolume(kSoundOnVolume);
}

// Goes to volume 0 without remembering the level before it; SoundON likewise returns to the fixed
// 1.
void OPtion_Sccc::SoundOff() {
  Sound_Off->SetActive(false);
  setListenerVolume(kSoundOffVolume);
}

const Registration optionRegistration = ComponentClass<OPtion_Sccc>("OPtion_Sccc")
                                            .field("Sound_On", &OPtion_Sccc::Sound_On)
                                            .field("Sound_Off", &OPtion_Sccc::Sound_Off)
                                            .field("Window", &OPtion_Sccc::Window)
                                            .op("is_Re", &OPtion_Sccc::is_Re)
                                            .op("is_Re_V", &OPtion_Sccc::is_Re_V)
                                            .op("is_Exit", &OPtion_Sccc::is_Exit)
                                            .op("SoundON", &OPtion_Sccc::SoundON)
                                            .op("SoundOff", &OPtion_Sccc::SoundOff)
                                            .check(flow_checks::kMenuRule, flow_checks::checkOptions);

}  // namespace sw
