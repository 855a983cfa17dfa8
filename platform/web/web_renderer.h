#pragma once
// Draws a frame of the running scene on the page's canvas, by the desktop's rules: the
// background (plain or the night sky), the world through the main camera (farther first, then
// the sorting order, then scene order), the UI canvas in scene order, the advert over all. The
// browser rasterises the SVG sprites and sets the text; lines wrap as on the desktop.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "platform/advert_layout.h"
#include "platform/draw_order.h"

namespace sw {

class Engine;
class GameObject;
class InputField;
class TextBase;

struct WebDrawExtras {
  std::string composition;  // the input method's text being composed, for the focused field
  double seconds = 0;       // the clock, for the caret
  std::optional<AdvertFrame> advert;
};

class WebRenderer {
 public:
  void draw(Engine& engine, const WebDrawExtras& extras);

 private:
  enum class Align { Left = 0, Center = 1, Right = 2 };
  struct TextVariant {
    int quarterPixels, wrap;
    Align align;
    int id;
    float width, height;
  };

  void drawBackground(Engine& engine);
  void drawWorld(Engine& engine);
  void drawSprite(Engine& engine, const GameObject& object, float pixelsPerUnit);
  void drawTextMesh(Engine& engine, const GameObject& object, float pixelsPerUnit);
  void drawCanvas(Engine& engine, const WebDrawExtras& extras);
  void drawRect(Engine& engine, const GameObject& object, const Box& box, const WebDrawExtras& extras);
  void drawText(const TextBase& text, const Box& box);
  void drawInputField(const InputField& field, const Box& box, bool hasBackground,
                      const WebDrawExtras& extras);
  void drawAdvert(const AdvertFrame& advert);
  void drawLabel(const std::string& text, float px, float centreX, float centreY, Color color);
  // Draws sprite PATH into the box; false when it cannot be drawn (a placeholder is drawn).
  void drawPicture(Engine& engine, const std::string& path, float x, float y, float w, float h, float angle,
                   bool flipX, bool flipY, Color color);
  int spriteId(Engine& engine, const std::string& path);
  const TextVariant* text(const std::string& raw, float px, float wrapWidth, Align align);

  std::map<std::string, int, std::less<>> spriteIds_;  // -1: no such file
  std::vector<std::string> spritePaths_;
  std::map<std::string, std::deque<TextVariant>, std::less<>> texts_;
  int nextTextId_ = 0;
  size_t cachedTexts_ = 0;
  std::vector<WorldDrawable> drawables_;  // reused every frame
  int skyKey_ = -1;
  std::vector<float> skyRows_;
};

}  // namespace sw
