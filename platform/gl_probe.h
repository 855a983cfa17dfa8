#pragma once
// Finds out, before the window opens, who would draw OpenGL: the answer decides between SDL's
// accelerated and software renderers. The question is asked in a short-lived child process, so
// that the OpenGL driver (and, without a GPU, its rasteriser and threads) never loads here.
#include <optional>
#include <string>

#include "platform/window.h"

namespace sw {

// The OpenGL renderer string (GL_RENDERER), or nothing when OpenGL is not to be had.
std::optional<std::string> probeOpenGlRenderer();

// What RendererChoice::Auto comes to on this machine.
RendererChoice chooseRenderer();

}  // namespace sw
