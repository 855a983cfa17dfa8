// render_icon SVG OUT.png SIZE: the game's icon drawn at SIZE × SIZE pixels, for the icon theme
// folders that `cmake --install` fills (SDL2_image's SVG rasteriser, as the game draws sprites).
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  int size = 0;
  if (argc != 4 || std::from_chars(argv[3], argv[3] + std::strlen(argv[3]), size).ec != std::errc() ||
      size < 1 || size > 4096) {
    std::fprintf(stderr, "usage: render_icon SVG OUT.png SIZE\n");
    return 2;
  }
  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface* picture = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
  if (in) SDL_RWclose(in);
  if (!picture || IMG_SavePNG(picture, argv[2]) != 0) {
    std::fprintf(stderr, "render_icon: %s: %s\n", argv[1], SDL_GetError());
    if (picture) SDL_FreeSurface(picture);
    return 1;
  }
  SDL_FreeSurface(picture);
  return 0;
}
