/*
 * Renders one frame into a memory surface through SDL's software renderer, and can save it as a
 * PNG or read back single pixels. The font set is made at the first request and shared by later
 * ones. Errors travel as text: drawOffscreen returns a string in place of the surface, and
 * saveShot returns a string only when it fails.
 */
#include "platform/offscreen.h"

#include <memory>

#include <SDL_image.h>

namespace sw {

namespace {

struct TextSubsystem {
  // Declared first, so TTF_Init has run before the constructor body looks for a font.
  sdl::Subsystem ttf{TTF_Init() == 0, TTF_Quit};
  std::unique_ptr<FontSet> fonts;
  std::string error;
  TextSubsystem() {
    if (!ttf.ok()) {
      error = std::string("SDL_ttf could not start: ") + TTF_GetError();
      return;
    }
    if (auto file = findKoreanFont(error)) fonts = std::make_unique<FontSet>(*file);
  }
  ~TextSubsystem() { fonts.reset(); }  // fonts close before TTF_Quit
};

}  // namespace

FontSet* sharedFonts(std::string& error) {
  // Built on the first call only: a failure is kept too, and later calls report the same error
  // without trying again.
  static TextSubsystem text;
  if (!text.fonts) error = text.error;
  return text.fonts.get();
}

std::variant<sdl::Surface, std::string> drawOffscreen(Engine& engine, layout::Size output,
                                                      const DrawExtras& extras) {
  std::string error;
  FontSet* fonts = sharedFonts(error);
  if (!fonts) return error;
  sdl::Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, output.width, output.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface)
    return std::string("no memory for a ") + std::to_string(output.width) + "x" +
           std::to_string(output.height) + " picture";
  sdl::Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return std::string("the software renderer could not start: ") + SDL_GetError();
  SDL_RenderSetLogicalSize(renderer.get(), layout::kViewWidth, layout::kViewHeight);
  {
    FrameRenderer frame(renderer.get(), *fonts);
    SDL_Surface* target = surface.get();
    frame.drawDirectlyInto([target] { return target; });
    frame.setOutputScale(layout::fit(output).scale);
    frame.draw(engine, extras);
    // Flushes the queued drawing into the surface before anyone reads it.
    SDL_RenderPresent(renderer.get());
  }  // textures go before their renderer
  // The renderer draws into the surface, so it goes before the surface is handed over.
  renderer.reset();
  return surface;
}

std::optional<std::string> saveShot(Engine& engine, const std::filesystem::path& file,
                                    const DrawExtras& extras) {
  if (file.extension() != ".png") return "shot writes PNG files: " + file.string();
  auto drawn = drawOffscreen(engine, {layout::kViewWidth, layout::kViewHeight}, extras);
  if (auto* error = std::get_if<std::string>(&drawn)) return *error;
  if (IMG_SavePNG(std::get<sdl::Surface>(drawn).get(), file.c_str()) != 0)
    return "cannot write " + file.string() + ": " + IMG_GetError();
  return std::nullopt;
}

SDL_Color pixelAt(const SDL_Surface& surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return {0, 0, 0, 0};
  // The pitch is in bytes and may exceed four times the width, hence the step through Uint8.
  const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
  Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  SDL_Color c;
  SDL_GetRGBA(value, surface.format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

}  // namespace sw
