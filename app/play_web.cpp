// The game in the browser: the engine and the scripts as on the desktop, with the page's front
// end (platform/web/). The page calls the exported sw_* functions with its events; the browser
// calls the frame at each animation frame.
#include <emscripten.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/ad_service.h"
#include "app/advert_bridge.h"
#include "app/play.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "flow/store_links.h"
#include "platform/ui_lookup.h"
#include "platform/web/page_calls.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_device.h"
#include "platform/web/web_input.h"
#include "platform/web/web_preferences.h"
#include "platform/web/web_renderer.h"

namespace sw {
namespace {

void pageLog(const std::string& line, bool isError) { sw_page_log(line.c_str(), isError ? 1 : 0); }

// Everything the running game holds, in the order it is made (and the reverse it goes).
struct WebGame {
  std::unique_ptr<PreferenceStore> prefs = openWebPreferences(pageLog);
  WebDevice device{[](const std::string& line) { pageLog(line, false); }};
  WebAudio audio{"/game/assets/sounds", [](const std::string& line) { pageLog(line, false); }};
  AdvertBridge advert;  // before the engine, so that it outlives the engine's service
  std::unique_ptr<Engine> engine;
  WebRenderer renderer;
  WebInput input;
  double last = 0;
  double clock = 0;
  double frameMs = 0;  // the last frame's engine step and drawing, in milliseconds
  double drawMs = 0;   // of which the drawing
  bool stopped = false;

  bool start(int stage) {
    EngineSetup setup;
    setup.linkHosts = {std::string(store_links::kStoreHost)};
    setup.scenesDir = "/game/scenes";
    setup.assetsDir = "/game/assets";
    setup.prefs = prefs.get();
    setup.device = &device;
    setup.audio = &audio;
    setup.logOutput = [](const std::string& line, bool isError) {
      // Every line reaches the page's log; the console shows what the desktop's terminal does.
      if (printsLogLine(line, isError, false)) pageLog(line, isError);
    };
    engine = std::make_unique<Engine>(setup);
    ads::AdService::of(*engine).setPresenter(&advert);
    input.setOverlay(&advert);
    if (auto problem = engine->readBuildList()) {
      pageLog(*problem, true);
      return false;
    }
    if (auto problem = engine->loadSceneNow(stage)) {
      pageLog(*problem, true);
      return false;
    }
    last = emscripten_get_now();
    return true;
  }

  void frame() {
    if (stopped) return;
    double now = emscripten_get_now();
    double elapsed = (now - last) / 1000.0;
    last = now;
    clock += elapsed;
    engine->frame(clampFrameSeconds(elapsed));
    if (engine->scene()) audio.refreshVolumes(engine->scene()->soundSources());
    input.followFocus(*engine);
    double drawn = emscripten_get_now();
    renderer.draw(*engine, {input.composition(), clock, advert.frame()});
    double end = emscripten_get_now();
    frameMs = end - now;
    drawMs = end - drawn;
    if (engine->quitRequested() || device.quitAsked()) {
      stopped = true;
      emscripten_cancel_main_loop();
    }
  }
};

std::unique_ptr<WebGame> game;

void frameOfGame() { game->frame(); }

}  // namespace
}  // namespace sw

extern "C" {

EMSCRIPTEN_KEEPALIVE void sw_pointer(int kind, int id, float x, float y) {
  if (!sw::game || !sw::game->engine || kind < 0 || kind > 2) return;
  sw::game->input.pointer(*sw::game->engine, static_cast<sw::WebInput::PointerKind>(kind), id, {x, y});
}

EMSCRIPTEN_KEEPALIVE void sw_key(const char* name, int down) {
  if (sw::game && sw::game->engine && name) sw::game->input.key(*sw::game->engine, name, down != 0);
}

EMSCRIPTEN_KEEPALIVE void sw_text(const char* text) {
  if (sw::game && sw::game->engine && text) sw::game->input.typed(*sw::game->engine, text);
}

EMSCRIPTEN_KEEPALIVE void sw_composition(const char* text) {
  if (sw::game && text) sw::game->input.composing(text);
}

EMSCRIPTEN_KEEPALIVE void sw_backspace() {
  if (sw::game && sw::game->engine) sw::game->input.backspace(*sw::game->engine);
}

// For tests and the curious: where the game is, as JSON.
EMSCRIPTEN_KEEPALIVE const char* sw_state() {
  static std::string text;
  nlohmann::json state = nlohmann::json::object();
  if (sw::game && sw::game->engine) {
    sw::Engine& engine = *sw::game->engine;
    int index = engine.currentSceneIndex();
    state["scene"] = index;
    state["sceneName"] = index >= 0 && index < static_cast<int>(engine.buildList().size())
                             ? engine.buildList()[static_cast<size_t>(index)]
                             : "";
    state["frame"] = engine.frameCount();
    state["frameMs"] = sw::game->frameMs;
    state["drawMs"] = sw::game->drawMs;
    state["pointerDown"] = engine.input().pointerIsDown();
    for (const char* key : {"Stage", "Max_Stage"}) state["prefs"][key] = engine.getPrefInt(key);
    state["quit"] = sw::game->stopped;
  }
  text = state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return text.c_str();
}

// For tests: where a finger would touch the object at PATH (as the runner's tap), in view
// pixels, and whether it is shown; {} when the path names no object or several.
EMSCRIPTEN_KEEPALIVE const char* sw_locate(const char* path) {
  static std::string text;
  nlohmann::json where = nlohmann::json::object();
  if (sw::game && sw::game->engine && sw::game->engine->scene() && path) {
    auto found = sw::game->engine->scene()->findPath(path);
    if (found.size() == 1) {
      const sw::GameObject& object = *found.front();
      sw::Vec2 at = sw::screenCentreOf(*sw::game->engine, object);
      sw::Vec3 world = object.position();
      where = {{"x", at.x},
               {"y", at.y},
               {"worldX", world.x},
               {"worldY", world.y},
               {"active", object.activeInHierarchy()}};
      if (const auto* text = object.tryComponent<sw::Text>()) where["text"] = text->text();
    }
  }
  text = where.dump();
  return text.c_str();
}

}  // extern "C"

int main() {
  sw::game = std::make_unique<sw::WebGame>();
  if (!sw::game->start(0)) return 1;
  emscripten_set_main_loop(sw::frameOfGame, 0, 0);
  return 0;
}
