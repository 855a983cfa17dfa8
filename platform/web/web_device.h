#pragma once
// The device as the page offers it: the screen kept on with a wake lock, links opened in a new
// tab (only the engine's checked http and https addresses arrive), quitting greys the page out.
#include <functional>
#include <string>
#include <vector>

#include "engine/services.h"

namespace sw {

class WebDevice : public Device {
 public:
  explicit WebDevice(std::function<void(const std::string&)> log) : log_(std::move(log)) {}
  void setResolution(int width, int height, bool fullscreen) override;
  void keepScreenOn() override;
  void quit() override;
  void openLink(const std::string& address) override;
  bool quitAsked() const { return quitAsked_; }
  struct Resolution {
    int width, height;
    bool fullscreen;
  };
  const std::vector<Resolution>& resolutionRequests() const { return resolutionRequests_; }

 private:
  std::vector<Resolution> resolutionRequests_;
  std::function<void(const std::string&)> log_;
  bool quitAsked_ = false;
};

}  // namespace sw
