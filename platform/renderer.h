#pragma once
// Draws a frame of the running scene into a 720 × 1280 view: the world through the main
// camera, then the UI canvas over it. The same code draws the window and the off-screen shot.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "platform/advert_layout.h"
#include "platform/blend.h"
#include "platform/dirty_rects.h"
#include "platform/draw_order.h"
#include "platform/fonts.h"
#include "platform/sdl_handles.h"

namespace sw {

class Engine;
class GameObject;
class InputField;
class Rect;
class TextBase;

// What only the front end knows: the IME composition for the focused field, the clock for the
// caret, the advert on screen (drawn over everything).
struct DrawExtras {
  std::string composition;
  double seconds = 0;
  std::optional<AdvertFrame> advert;
};

enum class Align { Left, Center, Right };
Align alignFrom(const std::string& name);

// How much of a tile of a picture covers what lies under it.
enum class TileCover : unsigned char { Clear, Solid, Mixed };

class FrameRenderer {
 public:
  // RENDERER must have its logical size set to the view (or be exactly 720 × 1280).
  FrameRenderer(SDL_Renderer* renderer, FontSet& fonts);

  // Output pixels per view pixel: sprites and glyphs are rasterised at the size they show.
  void setOutputScale(float scale);
  void draw(Engine& engine, const DrawExtras& extras = {});
  // For the software renderer: the surface it draws on (asked again for every picture, since a
  // window's surface changes with its size). Translucent pictures and fills are then blended
  // there by our own code, several times faster than the renderer blends them.
  void drawDirectlyInto(std::function<SDL_Surface*()> target);
  // Drawing directly, each frame is first listed and then drawn only where it differs from the
  // last one, which the target still shows (on unless turned off here). A frame with drawing
  // only the renderer can do is drawn whole.
  void keepFrames(bool keep);
  // The target no longer shows the last frame (a window made its surface again): draw it whole.
  void redrawWhole();
  // Pixels of the target drawn again by the last kept frame.
  long long redrawnPixels() const { return redrawnPixels_; }
  // The renderer lost its textures (SDL_RENDER_TARGETS_RESET): make them again when drawn.
  void dropTextures();
  size_t cachedTextures() const { return cachedSprites_ + cachedTexts_; }

 private:
  struct Sized {
    // Null when the sprite could not be drawn (placeholder), or for an opaque picture drawn
    // directly until something needs it (made then, from its pixels).
    mutable sdl::Texture texture;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel fully covered: drawn without blending
    // A large picture that is partly see-through, cut into square tiles for the software
    // renderer, which blends every pixel it is given: clear tiles are skipped and solid ones
    // copied without blending. Empty: drawn whole.
    std::vector<TileCover> tiles;
    int tilesAcross = 0;
    sdl::Surface pixels;  // the picture's own pixels (premultiplied), kept when drawing directly
    // Or, for a flat one (long runs of one colour, as the vignette's bands), those runs: drawing
    // it then reads no picture at all. The runs of row y are [rowRuns[y], rowRuns[y + 1]).
    struct Run {
      int start, length;
      std::uint32_t colour;  // premultiplied
    };
    std::vector<Run> runs;
    std::vector<int> rowRuns;
    bool direct() const { return pixels || !rowRuns.empty(); }
    bool drawable() const { return texture || direct(); }
  };
  // The pictures made of one sprite file or one text, told apart by how they were made. Looked
  // up by the path or text itself, so that a frame builds no key and allocates nothing.
  struct SpriteVariant {
    int width, height, flip;
    double angle;
    Sized picture;
  };
  struct TextVariant {
    int pixels, wrap;
    Align align;
    Sized picture;
  };

  // A picture (or, with none, a fill of TINT) drawn directly on the target: the pixels of TO,
  // from the picture's pixel FROM on.
  struct DirectDraw {
    const Sized* picture;
    SDL_Rect to;
    SDL_Point from;
    pixels::Tint tint;
    bool hides;  // nothing under it shows
    bool operator==(const DirectDraw& other) const;
  };
  // What the target looked like when the last kept frame was drawn on it.
  struct KeptTarget {
    const SDL_Surface* surface = nullptr;
    const void* pixels = nullptr;
    int w = 0, h = 0, pitch = 0;
    SDL_Rect view{0, 0, 0, 0};
    bool matches(const SDL_Surface& target, const SDL_Rect& view) const;
  };

  void drawScene(Engine& engine, const DrawExtras& extras);
  // Lists the frame, then draws what changed; false when it has to be drawn at once instead.
  bool drawChanges(Engine& engine, const DrawExtras& extras);
  void findChanges();
  // The listed drawing that falls within CLIP.
  void drawListed(SDL_Surface& target, const SDL_Rect& clip);
  void drawPart(const DirectDraw& draw, const SDL_Rect& part, SDL_Surface& target);
  // Draws DRAW now, or lists it while a frame is being listed.
  void put(const DirectDraw& draw, SDL_Surface& target);
  // True while listing, where drawing the renderer does itself cannot be listed: the frame is
  // then drawn at once. Called before such drawing, which is skipped when true.
  bool byRendererOnly();
  void clearBars(SDL_Surface& target);

  // The last canvas rect that hides everything under it (an opaque picture over the whole
  // view), or null: what lies under it is not drawn at all.
  const Rect* coveringRect(Engine& engine);
  void drawBackground(Engine& engine);
  void drawSky(float value);
  void drawWorld(Engine& engine);
  void drawSprite(Engine& engine, const GameObject& object, float pixelsPerUnit);
  void drawTextMesh(Engine& engine, const GameObject& object, float pixelsPerUnit);
  void drawCanvas(Engine& engine, const DrawExtras& extras, const Rect* from);
  void drawRect(Engine& engine, const GameObject& object, const Box& box, const DrawExtras& extras);
  void drawInputField(const InputField& field, const Box& box, bool hasBackground, const DrawExtras& extras);
  void drawText(const TextBase& text, const Box& box);
  void drawFocusRing(const Box& box);
  void drawNotice(const std::string& text);
  void drawAdvert(const AdvertFrame& advert);
  void drawAdvertSkipButton(bool pressed);
  void drawLabel(const std::string& text, float viewPixels, float centreX, float centreY, Color color);
  // A vertical gradient through SLOT, a picture one pixel wide: COLOUR gives the colour at each
  // height (0 top, 1 bottom), and the renderer stretches it over DST (for moving pictures).
  void drawGradient(sdl::Texture& slot, const SDL_FRect& dst, const std::function<Color(float)>& colour);
  // The same over the whole view as a picture at output size, made again only when KEY changes
  // and otherwise copied unscaled: a still gradient costs one plain copy a frame.
  void drawStillGradient(sdl::Texture& slot, int& slotKey, int key,
                         const std::function<Color(float)>& colour);
  // The same drawn directly: an opaque picture at output size, copied row by row.
  void drawStillGradientDirectly(int w, int h, int& slotKey, int key,
                                 const std::function<Color(float)>& colour);
  void drawPlaceholder(const SDL_FRect& dst);
  void fill(const SDL_FRect& dst, Color color);
  SDL_FRect snapped(const SDL_FRect& dst, const Sized& picture) const;
  // A length of OUTPUT pixels in view pixels, a quarter pixel more so that the renderer, which
  // rounds down when it scales back, gets exactly OUTPUT: a picture drawn this size is copied
  // 1:1, never squeezed by a row.
  float viewSize(int output) const { return (float(output) + 0.25f) / scale_; }

  // FLIP is baked into the picture: mirrored copies cost the software renderer nothing to draw.
  // ANGLE (clockwise degrees) likewise, for the software renderer.
  const Sized* spriteTexture(Engine& engine, const std::string& path, float width, float height,
                             int flip = SDL_FLIP_NONE, double angle = 0);
  const Sized* textTexture(const std::string& text, float viewPixels, float wrapWidth, Align align);
  // The font a text of VIEWPIXELS is drawn with (null when there is none).
  TTF_Font* fontFor(float viewPixels);
  void copy(const Sized& picture, const SDL_FRect& dst, Color color, double angle = 0,
            const SDL_Rect* source = nullptr);
  void copyTiles(const Sized& picture, const SDL_FRect& dst, Color color);
  // Where DST lands in the target's pixels, as the renderer itself would put it.
  SDL_Rect directRect(const SDL_FRect& dst) const;
  // Blends PICTURE (or its SOURCE part) at DST on the target surface; false when it cannot be
  // drawn 1:1 there and the renderer has to.
  bool blendDirectly(const Sized& picture, const SDL_FRect& dst, Color color, const SDL_Rect* source);
  // One row of PICTURE, from X for COUNT pixels, onto OUT.
  void blendRowOf(const Sized& picture, int y, int x, int count, std::uint32_t* out, pixels::Tint tint);
  bool fillDirectly(const SDL_FRect& dst, Color color);
  // PICTURE's texture, made from its pixels if it was drawn directly until now.
  SDL_Texture* textureOf(const Sized& picture);
  // The target surface with the renderer's queued drawing done, or null.
  SDL_Surface* directTarget();
  // A picture made from SURFACE: the texture, and the pixels kept when blending directly.
  void keepPicture(Sized& entry, sdl::Surface surface);
  // Keeps premultiplied SURFACE in ENTRY as its runs, if it is flat enough.
  static bool keptAsRuns(SDL_Surface& surface, Sized& entry);

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  float scale_ = 1;
  float textScale_ = 1;  // the player's text size, for this frame
  bool software_ = false;
  std::function<SDL_Surface*()> directTarget_;
  float directScaleX_ = 1, directScaleY_ = 1;
  SDL_Rect directView_{0, 0, 0, 0};  // the view's part of the target, in its pixels
  std::map<std::string, std::deque<SpriteVariant>, std::less<>> sprites_;  // deques: pictures stay put
  std::map<std::string, std::deque<TextVariant>, std::less<>> texts_;
  size_t cachedSprites_ = 0, cachedTexts_ = 0;
  std::vector<WorldDrawable> drawables_;  // reused every frame
  bool keepFrames_ = true;
  bool listing_ = false;
  bool drawAtOnce_ = false;  // the frame being listed cannot be kept
  bool kept_ = false;        // the target shows the last listed frame
  KeptTarget keptTarget_;
  std::vector<DirectDraw> listed_, lastListed_;  // swapped every frame: no allocation
  DirtyRects changed_;
  long long redrawnPixels_ = 0;
  sdl::Texture sky_;
  Sized skyPicture_;  // the same, drawn directly
  int skyKey_ = -1;
  sdl::Texture advertVideo_;
};

}  // namespace sw
