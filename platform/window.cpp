#include "platform/window.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "platform/text_layout.h"

namespace sw {

namespace {

constexpr double kFrameCap = 1.0 / 60.0;
constexpr Uint32 kHiddenWaitMs = 50;
constexpr double kStillRedrawSeconds = 0.5;
constexpr int kFramesAfterEvent = 3;

bool startVideo() {
  // Only "keep the screen on" turns the screen saver off, as on a phone.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

void stopVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

bool startPads() { return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }
void stopPads() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

// SDL's game controller buttons and axes come in the engine's order.
static_assert(SDL_CONTROLLER_BUTTON_A == int(PadButton::A) &&
              SDL_CONTROLLER_BUTTON_DPAD_RIGHT == int(PadButton::DpadRight));
static_assert(SDL_CONTROLLER_AXIS_LEFTX == int(PadAxis::LeftX) &&
              SDL_CONTROLLER_AXIS_TRIGGERRIGHT == int(PadAxis::TriggerRight));
constexpr float kAxisRange = 32767;

bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
  SDL_Keycode code = key.keysym.sym;
  return code == SDLK_F11 || ((key.keysym.mod & KMOD_ALT) != 0 && code == SDLK_RETURN);
}

// An OpenGL renderer whose driver is a software rasteriser: it spends cores on what SDL's
// software renderer does with a fraction of one.
bool drawnByTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name && isSoftwareRasteriser(reinterpret_cast<const char*>(name));
}

}  // namespace

bool isSoftwareRasteriser(const std::string& glRenderer) {
  for (const char* word : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
    if (glRenderer.find(word) != std::string::npos) return true;
  return false;
}

std::optional<std::string> engineKeyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return "back";
    case SDLK_LEFT:
    case SDLK_a:
      return "left";
    case SDLK_RIGHT:
    case SDLK_d:
      return "right";
    case SDLK_UP:
    case SDLK_w:
      return "up";
    case SDLK_DOWN:
    case SDLK_s:
      return "down";
    case SDLK_SPACE:
      return "space";
    case SDLK_TAB:
      return "tab";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "enter";
    default:
      return std::nullopt;
  }
}

int engineKeyCode(const SDL_Keysym& key) {
  SDL_Scancode place = key.scancode != SDL_SCANCODE_UNKNOWN ? key.scancode : SDL_GetScancodeFromKey(key.sym);
  return int(place);
}

GameWindow::GameWindow(const WindowOptions& options, FontSet& fonts, std::string& error)
    : video_(startVideo(), stopVideo), pads_(startPads(), stopPads) {
  if (!video_.ok()) {
    error = std::string("no display to open the window on: ") + SDL_GetError();
    return;
  }
  layout::Size size = options.size;
  if (size.width <= 0 || size.height <= 0) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, layout::kViewWidth, layout::kViewHeight};
    size = layout::defaultWindowSize({usable.w, usable.h});
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow("Stairwell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                 size.height, flags));
  if (!window_) {
    error = std::string("the window could not be opened: ") + SDL_GetError();
    return;
  }
  if (options.renderer != RendererChoice::Software) {
    renderer_.reset(
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Left to choose without a probe first (see chooseRenderer): drop OpenGL drawn by the processor.
    if (renderer_ && options.renderer == RendererChoice::Auto && drawnByTheProcessor(renderer_.get()))
      renderer_.reset();
  }
  if (!renderer_) {
    // SDL would present the software renderer's picture through OpenGL again, which is the
    // very cost being avoided: the window's own surface goes to the display directly.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer_) {
    error = std::string("no renderer for the window: ") + SDL_GetError();
    return;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) rendererName_ = info.name;
  SDL_RenderSetLogicalSize(renderer_.get(), layout::kViewWidth, layout::kViewHeight);
  SDL_SetWindowMinimumSize(window_.get(), 180, 320);
  frame_ = std::make_unique<FrameRenderer>(renderer_.get(), fonts);
  // The software renderer draws on the window's own surface, which is made again at a resize.
  SDL_Window* window = window_.get();
  frame_->drawDirectlyInto([window] { return SDL_GetWindowSurface(window); });
  refreshScale();
  SDL_StopTextInput();  // SDL starts it with the window; only a focused field wants it
}

void GameWindow::setIcon(const std::string& svgPath) {
  constexpr int kIconPixels = 64;
  SDL_RWops* in = SDL_RWFromFile(svgPath.c_str(), "rb");
  if (!in) return;
  sdl::Surface icon(IMG_LoadSizedSVG_RW(in, kIconPixels, kIconPixels));
  SDL_RWclose(in);
  if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

GameWindow::~GameWindow() {
  frame_.reset();  // textures before the renderer, the renderer before the window
  renderer_.reset();
  window_.reset();
}

void GameWindow::refreshScale() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  frame_->setOutputScale(layout::fit({w, h}).scale);
}

// F11 changes the player's setting, so the next start opens the same way.
void GameWindow::toggleFullscreen(Engine& engine) {
  bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  engine.changeSetting(setting_keys::kFullscreen, full ? 0 : 1);
}

void GameWindow::followFullscreenSetting(const DesktopDevice& device) {
  if (device.fullscreenRequests() == fullscreenRequestsSeen_) return;
  fullscreenRequestsSeen_ = device.fullscreenRequests();
  bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (full == device.wantsFullscreen()) return;
  SDL_SetWindowFullscreen(window_.get(), device.wantsFullscreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  refreshScale();
}

void GameWindow::run(Engine& engine, DesktopDevice& device, MixerAudio* audio) {
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  double clock = 0;
  while (running_ && !engine.quitRequested() && !device.quitAsked()) {
    SDL_Event event;
    // Hidden, or paused behind another window: nothing moves, so wait for the next event.
    bool idle = !visible_ || !engine.focused();
    if (idle && SDL_WaitEventTimeout(&event, kHiddenWaitMs)) handle(engine, event);
    while (SDL_PollEvent(&event)) handle(engine, event);
    if (!running_) break;
    Uint64 now = SDL_GetPerformanceCounter();
    double elapsed = double(now - last) / double(frequency);
    last = now;
    clock += elapsed;
    engine.frame(clampFrameSeconds(elapsed));
    followFullscreenSetting(device);
    if (audio && engine.scene()) audio->refreshVolumes(engine.scene()->soundSources());
    device.reapChildren();
    updateTextInput(engine);
    if (visible_ && !pictureStands(engine, clock)) {
      frame_->draw(engine, {composition_, clock, advert_ ? advert_->frame() : std::nullopt});
      SDL_RenderPresent(renderer_.get());
      lastDraw_ = clock;
      if (framesToDraw_ > 0) --framesToDraw_;
      drawnScene_ = engine.sceneSerial();
    }
    double spent = double(SDL_GetPerformanceCounter() - now) / double(frequency);
    // Also with vsync: some drivers report it and still return at once.
    if (spent < kFrameCap) SDL_Delay(static_cast<Uint32>((kFrameCap - spent) * 1000.0));
  }
}

// Paused, the game behind the pause window stands still and the window's own controls change
// only on input: after an event a few frames are drawn, and besides that one twice a second.
bool GameWindow::pictureStands(Engine& engine, double clock) const {
  if (!engine.paused() || framesToDraw_ > 0 || drawnScene_ != engine.sceneSerial()) return false;
  if (advert_ && advert_->frame()) return false;
  return clock - lastDraw_ < kStillRedrawSeconds;
}

void GameWindow::handle(Engine& engine, const SDL_Event& event) {
  framesToDraw_ = kFramesAfterEvent;
  if (advert_ && advert_->holdsScreen(engine) && advertTakes(engine, event)) return;
  switch (event.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshScale();
      // The window's surface is made again at a resize; an exposed window is drawn whole, as
      // some video drivers do not keep what it showed.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED)
        frame_->redrawWhole();
      // A player who turns to another window finds the game paused on coming back.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.setFocused(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.setFocused(true);
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN)
        visible_ = false;
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
          event.window.event == SDL_WINDOWEVENT_EXPOSED)
        visible_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      frame_->dropTextures();
      break;
    case SDL_KEYDOWN:
      handleKey(engine, event.key, true);
      break;
    case SDL_KEYUP:
      handleKey(engine, event.key, false);
      break;
    case SDL_MOUSEMOTION:
      pointer(engine, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      pointer(engine, event.button.x, event.button.y);
      dragging_ = sliderAt(engine, float(event.button.x), float(event.button.y));
      dragScene_ = engine.sceneSerial();
      pointer(engine, event.button.x, event.button.y);
      engine.input().pointerDown();
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      pointer(engine, event.button.x, event.button.y);
      dragging_ = nullptr;
      engine.input().pointerUp();
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      handlePad(engine, event);
      break;
    case SDL_TEXTINPUT:
      // A full field takes no more, as a field with a length limit would.
      if (InputField* field = focusedField(engine)) {
        std::string typed = field->text() + text::sanitize(event.text.text);
        if (TextBase::fits(typed)) engine.input().type(*field, std::move(typed));
      }
      composition_.clear();
      break;
    case SDL_TEXTEDITING:
      composition_ = text::sanitize(event.edit.text);
      break;
    default:
      break;
  }
}

// While an advert fills the screen it has the pointer and the keys, as a phone gives them to the
// advert's own window: only its skip button (and the back key) answer. Releases still reach the
// game, so that nothing pressed before the advert stays held (the engine ignores a release of
// what is not down).
bool GameWindow::advertTakes(Engine& engine, const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      dragging_ = nullptr;
      return true;
    case SDL_MOUSEBUTTONDOWN:
      dragging_ = nullptr;
      if (event.button.button == SDL_BUTTON_LEFT)
        advert_->press({float(event.button.x), float(event.button.y)});
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return true;
      engine.input().pointerUp();
      advert_->release(engine, {float(event.button.x), float(event.button.y)});
      return true;
    case SDL_KEYDOWN:
      if (isFullscreenToggle(event.key)) return false;
      if (!event.key.repeat && engineKeyName(event.key.keysym.sym) == "back") advert_->back(engine);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_B ||
          event.cbutton.button == SDL_CONTROLLER_BUTTON_START)
        advert_->back(engine);
      return true;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
      return true;
    default:
      return false;
  }
}

void GameWindow::handleKey(Engine& engine, const SDL_KeyboardEvent& key, bool down) {
  SDL_Keycode code = key.keysym.sym;
  if (down && isFullscreenToggle(key)) {
    if (!key.repeat) toggleFullscreen(engine);
    return;
  }
  if (down && code == SDLK_BACKSPACE && composition_.empty()) {
    if (InputField* field = focusedField(engine))
      engine.input().type(*field, text::dropLastCodePoint(field->text()));
    return;
  }
  if (key.repeat) return;
  // While a field takes text, letters and the space bar type instead of moving the character.
  bool typing = SDL_IsTextInputActive() && code >= SDLK_SPACE && code <= SDLK_z;
  if (typing && down) return;
  engine.input().keyboardKey(engineKeyCode(key.keysym), down);
}

void GameWindow::handlePad(Engine& engine, const SDL_Event& event) {
  Input& input = engine.input();
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (sdl::GameController pad{SDL_GameControllerOpen(event.cdevice.which)})
        controllers_.push_back(std::move(pad));
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto gone = std::find_if(controllers_.begin(), controllers_.end(), [&](const sdl::GameController& c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c.get())) == event.cdevice.which;
      });
      if (gone != controllers_.end()) controllers_.erase(gone);
      // Nothing stays held by a pad that went away (letting go of what is not held does nothing).
      for (int b = 0; b < int(PadButton::Count); ++b) input.padButton(PadButton(b), false);
      input.padAxis(PadAxis::LeftX, 0);
      input.padAxis(PadAxis::LeftY, 0);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.button < int(PadButton::Count))
        input.padButton(PadButton(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis < int(PadAxis::Count))
        input.padAxis(PadAxis(event.caxis.axis),
                      std::clamp(float(event.caxis.value) / kAxisRange, -1.f, 1.f));
      break;
  }
}

void GameWindow::pointer(Engine& engine, int x, int y) {
  engine.input().pointerMove({float(x), float(y)});
  if (!dragging_) return;
  // The slider under the press follows the pointer until the button is let go.
  if (!engine.scene() || engine.sceneSerial() != dragScene_ || !shownComponent(*dragging_)) {
    dragging_ = nullptr;
    return;
  }
  dragSliderTo(engine, *dragging_, float(x));
}

void GameWindow::updateTextInput(Engine& engine) {
  InputField* field = focusedField(engine);
  if (!field) {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    composition_.clear();
    return;
  }
  if (SDL_IsTextInputActive()) return;
  Box box = field->gameObject().component<Rect>().screenBox();
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  SDL_RenderLogicalToWindow(renderer_.get(), box.minX, box.minY, &x0, &y0);
  SDL_RenderLogicalToWindow(renderer_.get(), box.maxX, box.maxY, &x1, &y1);
  SDL_Rect area{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

}  // namespace sw
