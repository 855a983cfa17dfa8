#include "platform/device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include <SDL.h>

extern char** environ;

namespace sw {

DesktopDevice::~DesktopDevice() {
  // Openers that are done are reaped; one that lingers is not waited for (quitting would wait
  // with it): once the game has ended, the system reaps it.
  reapChildren();
}

void DesktopDevice::setResolution(int width, int height, bool) { requests_.push_back({width, height}); }

void DesktopDevice::keepScreenOn() {
  keepOn_ = true;
  SDL_DisableScreenSaver();
}

void DesktopDevice::openLink(const std::string& address) {
  std::string error;
  int pid = spawnLinkOpener(address, error);
  if (pid < 0) {
    log_("cannot open link " + address + ": " + error);
    return;
  }
  children_.push_back(pid);
}

void DesktopDevice::reapChildren() {
  std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

int spawnLinkOpener(const std::string& address, std::string& error) {
  // Checked again here: this is the last stop before another program sees the text.
  if (!linkHost(address)) {
    error = "not a plain http or https address";
    return -1;
  }
  std::string program = "xdg-open";
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = -1;
  int status = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (status != 0) {
    error = std::string("xdg-open could not be started: ") + std::strerror(status);
    return -1;
  }
  return pid;
}

}  // namespace sw
