/*
 * Forks a child that asks OpenGL for its renderer name and sends it back through a pipe, then
 * picks the renderer from the answer. The parent reads until the child closes its end, the name is
 * full or a wait times out, and then reaps the child. A failure in the pipe, the fork or OpenGL
 * itself ends as no name, which chooses Software.
 */
#include "platform/gl_probe.h"

#include <SDL.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace sw {

namespace {

// Applies to each poll, not to the whole probe.
constexpr int kProbeTimeoutMs = 3000;
constexpr size_t kMaxName = 256;

// In the child: opens a hidden OpenGL window, writes GL_RENDERER to FD, and leaves.
[[noreturn]] void answerInChild(int fd) {
  std::string name;
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
    constexpr unsigned int kGlRenderer = 0x1F01;
    if (const unsigned char* text = getString ? getString(kGlRenderer) : nullptr)
      name = reinterpret_cast<const char*>(text);
  }
  if (!name.empty()) {
    // Short enough for an empty pipe to take in one write without blocking.
    name.resize(std::min(name.size(), kMaxName));
    [[maybe_unused]] ssize_t written = write(fd, name.data(), name.size());
  }
  _exit(0);  // no exit handlers: they belong to the parent's program
}

}  // namespace

std::optional<std::string> probeOpenGlRenderer() {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return std::nullopt;
  }
  if (child == 0) {
    close(fds[0]);
    answerInChild(fds[1]);
  }
  // While the parent held this end open, read would never report the end of the data and poll
  // would sit out its timeout.
  close(fds[1]);
  std::string name;
  char buffer[kMaxName];
  pollfd waiting{fds[0], POLLIN, 0};
  while (name.size() < kMaxName && poll(&waiting, 1, kProbeTimeoutMs) > 0) {
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    name.append(buffer, static_cast<size_t>(got));
  }
  close(fds[0]);
  int status = 0;
  if (waitpid(child, &status, WNOHANG) == 0) {  // stuck in a driver: not worth waiting for
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  if (name.empty()) return std::nullopt;
  return name;
}

RendererChoice chooseRenderer() {
  auto name = probeOpenGlRenderer();
  return name && !isSoftwareRasteriser(*name) ? RendererChoice::Accelerated : RendererChoice::Software;
}

}  // namespace sw
