#include "platform/web/web_device.h"

#include "platform/web/page_calls.h"

namespace sw {

// A page cannot change the screen's mode; the view stays 9:16 and fills what the browser gives.
void WebDevice::setResolution(int width, int height, bool fullscreen) {
  resolutionRequests_.push_back({width, height, fullscreen});
}

void WebDevice::keepScreenOn() { sw_page_keep_screen_on(); }

void WebDevice::quit() {
  quitAsked_ = true;
  sw_page_quit();
}

void WebDevice::openLink(const std::string& address) {
  if (address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0) return;
  sw_page_open_link(address.c_str());
}

}  // namespace sw
