#pragma once
// Owning handles for every SDL resource the front end makes: each one is freed by its own
// SDL function, exactly once, whatever path leaves the scope.
#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace sw::sdl {

template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const {
    if (p) Free(p);
  }
};

using Window = std::unique_ptr<SDL_Window, Deleter<SDL_Window, SDL_DestroyWindow>>;
using Renderer = std::unique_ptr<SDL_Renderer, Deleter<SDL_Renderer, SDL_DestroyRenderer>>;
using Texture = std::unique_ptr<SDL_Texture, Deleter<SDL_Texture, SDL_DestroyTexture>>;
using Surface = std::unique_ptr<SDL_Surface, Deleter<SDL_Surface, SDL_FreeSurface>>;
using Font = std::unique_ptr<TTF_Font, Deleter<TTF_Font, TTF_CloseFont>>;
using Chunk = std::unique_ptr<Mix_Chunk, Deleter<Mix_Chunk, Mix_FreeChunk>>;
using GameController =
    std::unique_ptr<SDL_GameController, Deleter<SDL_GameController, SDL_GameControllerClose>>;

// A subsystem that is started in the constructor and stopped in the destructor; ok() says
// whether it started. Not copyable, so nothing is stopped twice.
class Subsystem {
 public:
  Subsystem(bool started, void (*stop)()) : started_(started), stop_(stop) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (started_) stop_();
  }
  bool ok() const { return started_; }

 private:
  bool started_;
  void (*stop_)();
};

}  // namespace sw::sdl
