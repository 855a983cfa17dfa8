#pragma once
// The game window: a resizable portrait view, letterboxed in whatever size the window has,
// feeding mouse, keys and text into the engine and drawing a frame after every engine frame.
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/fonts.h"
#include "platform/layout.h"
#include "platform/overlay.h"
#include "platform/renderer.h"
#include "platform/sdl_handles.h"
#include "platform/ui_lookup.h"

namespace sw {

class Engine;
class InputField;
class Slider;

// Which of SDL's renderers draws the window. Left to choose, the game takes the accelerated one
// unless OpenGL turns out to be drawn by the processor (no GPU), where SDL's own software
// renderer costs a fraction of it.
enum class RendererChoice { Auto, Software, Accelerated };

struct WindowOptions {
  layout::Size size;  // zero: fit the desktop
  bool fullscreen = false;
  RendererChoice renderer = RendererChoice::Auto;
};

// Whether an OpenGL renderer string names a rasteriser that runs on the processor.
bool isSoftwareRasteriser(const std::string& glRenderer);

// The engine's name for a key, or nothing for keys the game does not use.
std::optional<std::string> engineKeyName(SDL_Keycode key);

// The engine's number for a key: its place on the keyboard (SDL's scancode is the HID usage the
// engine counts by). Synthetic events that carry only a key code get the place of that key.
int engineKeyCode(const SDL_Keysym& key);

class GameWindow {
 public:
  // Opens the window; ERROR is set (and ok() false) when there is no display to open it on.
  GameWindow(const WindowOptions& options, FontSet& fonts, std::string& error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  bool ok() const { return renderer_ != nullptr; }

  // Runs frames until the window closes or the game quits.
  void run(Engine& engine, DesktopDevice& device, MixerAudio* audio);
  // The window's icon, drawn from the game's SVG icon (nothing happens when it cannot be read).
  void setIcon(const std::string& svgPath);
  // What to draw over the game and to give the pointer to while it holds the screen (null: none).
  void setOverlay(ScreenOverlay* overlay) { advert_ = overlay; }

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  const std::string& rendererName() const { return rendererName_; }

 private:
  void handle(Engine& engine, const SDL_Event& event);
  bool advertTakes(Engine& engine, const SDL_Event& event);
  void handleKey(Engine& engine, const SDL_KeyboardEvent& key, bool down);
  void handlePad(Engine& engine, const SDL_Event& event);
  void pointer(Engine& engine, int x, int y);
  void updateTextInput(Engine& engine);
  void toggleFullscreen(Engine& engine);
  void followFullscreenSetting(const DesktopDevice& device);
  void refreshScale();
  bool pictureStands(Engine& engine, double clock) const;

  sdl::Subsystem video_;
  sdl::Subsystem pads_;  // gamepads: play goes on without them when the subsystem cannot start
  std::vector<sdl::GameController> controllers_;
  sdl::Window window_;
  sdl::Renderer renderer_;
  std::unique_ptr<FrameRenderer> frame_;
  std::string rendererName_;
  bool running_ = true;
  bool visible_ = true;
  int fullscreenRequestsSeen_ = 0;
  int framesToDraw_ = 0;    // frames still to draw after the last event
  double lastDraw_ = -1e9;  // on the loop's clock
  int drawnScene_ = -1;     // the scene of the last frame drawn
  Slider* dragging_ = nullptr;
  int dragScene_ = -1;  // the scene the dragged slider belongs to
  std::string composition_;
  ScreenOverlay* advert_ = nullptr;
};

}  // namespace sw
