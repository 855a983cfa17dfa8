// The entry point of the desktop front end module, and the runner's `shot`, which draws.
#include "ads/ad_service.h"
#include "app/advert_bridge.h"
#include "app/front_end.h"
#include "platform/offscreen.h"

namespace sw {

// `shot FILE.png`: the frame as the window would draw it, the advert on screen over the game.
std::optional<std::string> saveShotCommand(Engine& engine, const std::vector<std::string>& args) {
  if (args.size() != 1) return std::string("shot takes one file name: shot FILE.png");
  DrawExtras extras;
  extras.advert = advertFrameOf(ads::AdService::of(engine).onScreen());
  return saveShot(engine, args[0], extras);
}

}  // namespace sw

extern "C" const sw::FrontEnd* stairwell_front_end() {
  static const sw::FrontEnd front{sw::playInWindow, sw::saveShotCommand};
  return &front;
}
