#pragma once
// The desktop as the game's device: resolution requests, the screen saver, quitting, links.
#include <functional>
#include <string>
#include <vector>

#include "engine/services.h"
#include "platform/layout.h"

namespace sw {

class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(std::function<void(const std::string&)> log) : log_(std::move(log)) {}
  ~DesktopDevice() override;
  DesktopDevice(const DesktopDevice&) = delete;
  DesktopDevice& operator=(const DesktopDevice&) = delete;

  // The scripts ask for a phone resolution; the desktop keeps its mode and the view keeps
  // its 9:16 shape. The requests are kept so that the window (and tests) can see them.
  void setResolution(int width, int height, bool fullscreen) override;
  const std::vector<layout::Size>& resolutionRequests() const { return requests_; }

  void keepScreenOn() override;
  bool screenKeptOn() const { return keepOn_; }
  void quit() override { quitAsked_ = true; }
  bool quitAsked() const { return quitAsked_; }
  void openLink(const std::string& address) override;
  // The fullscreen the player asked for, with a count of requests so that the window can tell
  // a new one (also a request for what it already is) from one it has carried out.
  void setFullscreen(bool fullscreen) override {
    fullscreen_ = fullscreen;
    ++fullscreenRequests_;
  }
  bool wantsFullscreen() const { return fullscreen_; }
  int fullscreenRequests() const { return fullscreenRequests_; }

  // Collects finished link openers so that none lingers as a zombie.
  void reapChildren();

 private:
  std::function<void(const std::string&)> log_;
  std::vector<layout::Size> requests_;
  std::vector<int> children_;
  bool keepOn_ = false;
  bool quitAsked_ = false;
  bool fullscreen_ = false;
  int fullscreenRequests_ = 0;
};

// Starts `xdg-open ADDRESS` without a shell; the address must pass isSafeLink. Returns the
// child's process id, or -1 (with the reason in ERROR).
int spawnLinkOpener(const std::string& address, std::string& error);

}  // namespace sw
