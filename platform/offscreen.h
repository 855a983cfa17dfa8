#pragma once
// Drawing without a window: the software renderer draws into a surface in memory, so shots
// and tests need no display at all.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "platform/fonts.h"
#include "platform/layout.h"
#include "platform/renderer.h"
#include "platform/sdl_handles.h"

namespace sw {

class Engine;

// SDL_ttf and the Korean font, started once for the whole program. Null with ERROR when
// there is no font that draws Hangul.
FontSet* sharedFonts(std::string& error);

// The current frame of ENGINE drawn into a surface of OUTPUT pixels (the view letterboxed in
// it, as a window of that size shows it), with EXTRAS (an advert on screen, ...). ARGB8888.
std::variant<sdl::Surface, std::string> drawOffscreen(Engine& engine,
                                                      layout::Size output = {layout::kViewWidth,
                                                                             layout::kViewHeight},
                                                      const DrawExtras& extras = {});

// Draws the current frame at 720 × 1280 and writes it as a PNG.
std::optional<std::string> saveShot(Engine& engine, const std::filesystem::path& file,
                                    const DrawExtras& extras = {});

// The colour of a pixel of an ARGB8888 surface.
SDL_Color pixelAt(const SDL_Surface& surface, int x, int y);

}  // namespace sw
