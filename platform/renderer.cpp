#include "platform/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include <SDL_image.h>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "platform/blend.h"
#include "platform/draw_order.h"
#include "platform/layout.h"
#include "platform/renderer_pixels.h"
#include "platform/sky.h"
#include "platform/text_layout.h"

namespace sw {

namespace {

constexpr size_t kMaxCachedTextures = 512;
constexpr std::uintmax_t kMaxSvgBytes = 4 * 1024 * 1024;
constexpr int kMaxRasterSide = 4096;
constexpr SDL_Color kBackground{14, 16, 22, 255};
constexpr int kGradientRows = 320;
// The sky is made again when its value moves by a step: a fade over seconds makes it a few
// times a second, in steps too small to see in these dark colours.
constexpr int kSkySteps = 96;

// PIXELS rounded into [low, high]; a size from stage data may be huge, infinite or no number,
// and a float that does not fit an int must never be converted to one.
int clampedPixels(float pixels, int low, int high) {
  if (!(pixels > float(low))) return low;  // NaN included
  if (pixels >= float(high)) return high;
  return static_cast<int>(std::lround(pixels));
}

int rasterSide(float pixels) { return clampedPixels(pixels, 1, kMaxRasterSide); }

// Rows of opaque ARGB pixels, each row the colour COLOUR gives at its height (0 top, 1 bottom).
void fillGradient(Uint32* pixels, int pitch, int w, int h, const std::function<Color(float)>& colour) {
  for (int y = 0; y < h; ++y) {
    const Color c = colour((float(y) + 0.5f) / float(h));
    const Uint32 argb =
        0xFF000000u | (Uint32(channel(c.r)) << 16) | (Uint32(channel(c.g)) << 8) | channel(c.b);
    Uint32* line = reinterpret_cast<Uint32*>(reinterpret_cast<Uint8*>(pixels) + y * pitch);
    std::fill(line, line + w, argb);
  }
}

std::optional<std::string> readSmallFile(const std::filesystem::path& file) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxSvgBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) return std::nullopt;
  return text.str();
}

sdl::Surface loadSvg(const std::string& svg, int width, int height) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!source) return nullptr;
  sdl::Surface surface(IMG_LoadSizedSVG_RW(source, width, height));
  SDL_RWclose(source);
  if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  return surface;
}

// The SVG at exactly W x H pixels. The rasteriser keeps the picture's aspect, so it draws at
// least as large as asked, and a smooth stretch makes the rest: a picture of exactly the drawn
// size is copied 1:1, which the software renderer does many times faster than scaling.
sdl::Surface rasterise(const std::filesystem::path& file, int w, int h) {
  auto svg = readSmallFile(file);
  if (!svg) return nullptr;
  sdl::Surface surface = loadSvg(*svg, w, 0);
  if (surface && surface->h < h) surface = loadSvg(*svg, 0, h);
  if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;
  if (surface->w == w && surface->h == h) return surface;
  sdl::Surface exact(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!exact || SDL_SoftStretchLinear(surface.get(), nullptr, exact.get(), nullptr) != 0) return nullptr;
  return exact;
}

bool shown(const Component* c) { return c && c->enabled(); }

// Whether any of DST lies on the view (turned pictures are checked by their callers).
bool onView(const SDL_FRect& dst) {
  return dst.x < float(layout::kViewWidth) && dst.y < float(layout::kViewHeight) && dst.x + dst.w > 0 &&
         dst.y + dst.h > 0;
}

// Mirrors an ARGB8888 surface in place.
void mirror(SDL_Surface& s, int flip) {
  if (flip & SDL_FLIP_HORIZONTAL)
    for (int y = 0; y < s.h; ++y) std::reverse(row(s, y), row(s, y) + s.w);
  if (flip & SDL_FLIP_VERTICAL)
    for (int y = 0; y < s.h / 2; ++y) std::swap_ranges(row(s, y), row(s, y) + s.w, row(s, s.h - 1 - y));
}

bool fullyOpaque(SDL_Surface& s) {
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x)
      if ((row(s, y)[x] >> 24) != 0xFF) return false;
  return true;
}

bool oneColour(SDL_Surface& s) {
  const Uint32 first = row(s, 0)[0];
  for (int y = 0; y < s.h; ++y)
    if (std::any_of(row(s, y), row(s, y) + s.w, [first](Uint32 p) { return p != first; })) return false;
  return true;
}

// A translucent picture is kept as runs of one colour when its runs are long: at least this
// many pixels a run on average.
constexpr int kFlatRun = 12;

// Whether a picture of this size is worth cutting into tiles: at least a few tiles each way.
bool worthTiling(const SDL_Surface& s) { return s.w * s.h >= 16 * kTileSide * kTileSide; }

std::vector<TileCover> tileCovers(SDL_Surface& s) {
  const int across = (s.w + kTileSide - 1) / kTileSide, down = (s.h + kTileSide - 1) / kTileSide;
  std::vector<TileCover> covers(static_cast<size_t>(across) * down);
  for (int ty = 0; ty < down; ++ty)
    for (int tx = 0; tx < across; ++tx) {
      bool anyClear = false, anySolid = false, anyPartial = false;
      for (int y = ty * kTileSide; y < std::min(s.h, (ty + 1) * kTileSide); ++y)
        for (int x = tx * kTileSide; x < std::min(s.w, (tx + 1) * kTileSide); ++x) {
          const uint32_t alpha = row(s, y)[x] >> 24;
          anyClear |= alpha == 0;
          anySolid |= alpha == 0xFF;
          anyPartial |= alpha != 0 && alpha != 0xFF;
        }
      TileCover cover = anySolid ? TileCover::Solid : TileCover::Clear;
      if (anyPartial || (anyClear && anySolid)) cover = TileCover::Mixed;
      covers[static_cast<size_t>(ty) * across + tx] = cover;
    }
  return covers;
}

// SRC turned clockwise by DEGREES into a surface just large enough to hold it (bilinear, on
// premultiplied colour so that edges do not darken).
sdl::Surface rotated(SDL_Surface& src, double degrees) {
  double radians = degrees * M_PI / 180.0, c = std::cos(radians), s = std::sin(radians);
  int w = std::max(1, static_cast<int>(std::ceil(std::abs(src.w * c) + std::abs(src.h * s))));
  int h = std::max(1, static_cast<int>(std::ceil(std::abs(src.w * s) + std::abs(src.h * c))));
  sdl::Surface out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return nullptr;
  auto texel = [&](int x, int y, int shift) -> double {
    if (x < 0 || y < 0 || x >= src.w || y >= src.h) return 0;
    Uint32 p = row(src, y)[x];
    double a = double(p >> 24) / 255.0;
    return shift == 24 ? a : double((p >> shift) & 0xFF) * a;
  };
  for (int y = 0; y < h; ++y) {
    Uint32* line = row(*out, y);
    for (int x = 0; x < w; ++x) {
      double dx = x + 0.5 - w * 0.5, dy = y + 0.5 - h * 0.5;
      double sx = dx * c + dy * s + src.w * 0.5 - 0.5, sy = -dx * s + dy * c + src.h * 0.5 - 0.5;
      int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      double fx = sx - x0, fy = sy - y0;
      double channels[4];
      int shifts[4] = {24, 16, 8, 0};
      for (int k = 0; k < 4; ++k) {
        int sh = shifts[k];
        channels[k] = (texel(x0, y0, sh) * (1 - fx) + texel(x0 + 1, y0, sh) * fx) * (1 - fy) +
                      (texel(x0, y0 + 1, sh) * (1 - fx) + texel(x0 + 1, y0 + 1, sh) * fx) * fy;
      }
      double a = channels[0];
      auto un = [&](double v) { return static_cast<Uint32>(std::clamp(a > 0 ? v / a : 0.0, 0.0, 255.0)); };
      line[x] = (static_cast<Uint32>(std::clamp(a * 255.0, 0.0, 255.0)) << 24) | (un(channels[1]) << 16) |
                (un(channels[2]) << 8) | un(channels[3]);
    }
  }
  return out;
}

}  // namespace

// Turned copies are kept per half degree; a full turn is no turn.
double bakedAngle(double degrees) {
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360;
  a = std::round(a * 2) / 2;
  return a >= 360 ? 0 : a;
}

Align alignFrom(const std::string& name) {
  if (name == "left") return Align::Left;
  if (name == "right") return Align::Right;
  return Align::Center;
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void FrameRenderer::drawDirectlyInto(std::function<SDL_Surface*()> target) {
  if (!software_) return;
  directTarget_ = std::move(target);
  dropTextures();  // the pictures made so far kept no pixels of their own
}

void FrameRenderer::setOutputScale(float scale) {
  if (!std::isfinite(scale) || scale <= 0) scale = 1;
  if (std::abs(scale - scale_) > 1e-3f) dropTextures();  // everything was rasterised for the old size
  scale_ = scale;
}

void FrameRenderer::dropTextures() {
  sprites_.clear();
  texts_.clear();
  cachedSprites_ = cachedTexts_ = 0;
  sky_.reset();
  skyPicture_ = {};
  skyKey_ = -1;
  advertVideo_.reset();
  redrawWhole();  // the last frame's list names pictures now gone
}

void FrameRenderer::draw(Engine& engine, const DrawExtras& extras) {
  textScale_ = engine.settings().textScale();
  int outputW = 0, outputH = 0;
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
  layout::Viewport view = layout::fit({outputW, outputH});
  if (directTarget_) {
    SDL_RenderGetScale(renderer_, &directScaleX_, &directScaleY_);
    // Where the renderer's own viewport lies: its top left corner rounded, its far edges cut.
    const int x = static_cast<int>(std::lround(view.x)), y = static_cast<int>(std::lround(view.y));
    directView_ = {x, y, static_cast<int>(view.x + view.width) - x,
                   static_cast<int>(view.y + view.height) - y};
  }
  if (directTarget_ && keepFrames_ && drawChanges(engine, extras)) return;
  if (view.x >= 0.5f || view.y >= 0.5f) {  // bars to paint black
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  drawScene(engine, extras);
}

void FrameRenderer::drawScene(Engine& engine, const DrawExtras& extras) {
  // A panel that hides the whole view (a fade at full black, a menu) leaves nothing under it
  // to draw: the software renderer would blend every pixel of it for nothing.
  const Rect* cover = engine.scene() ? coveringRect(engine) : nullptr;
  if (!cover) drawBackground(engine);
  if (engine.scene()) {
    if (!cover) drawWorld(engine);
    drawCanvas(engine, extras, cover);
  }
  if (!engine.notice().empty()) drawNotice(engine.notice());
  if (extras.advert) drawAdvert(*extras.advert);
}

void FrameRenderer::drawBackground(Engine& engine) {
  if (auto value = engine.scene() ? engine.scene()->skyFloat("_Value") : std::nullopt) {
    drawSky(*value);
    return;
  }
  fill({0, 0, float(layout::kViewWidth), float(layout::kViewHeight)},
       {kBackground.r / 255.f, kBackground.g / 255.f, kBackground.b / 255.f, 1});
}

void FrameRenderer::drawSky(float value) {
  const float v = std::clamp(std::isfinite(value) ? value : 0.f, 0.f, 1.f);
  const int key = static_cast<int>(std::lround(v * kSkySteps));
  const float stepped = float(key) / float(kSkySteps);
  drawStillGradient(sky_, skyKey_, key, [stepped](float height) { return sky::colourAt(height, stepped); });
  float visibility = sky::starVisibility(value);
  if (visibility <= 0) return;
  for (const sky::Star& star : sky::stars()) {
    float x = star.x * float(layout::kViewWidth), y = star.y * float(layout::kViewHeight);
    fill({x - 1.5f, y - 1.5f, 3, 3}, {0.86f, 0.88f, 0.95f, star.brightness * visibility});
  }
}

void FrameRenderer::drawGradient(sdl::Texture& slot, const SDL_FRect& dst,
                                 const std::function<Color(float)>& colour) {
  if (byRendererOnly()) return;
  // A thin picture stretched by the renderer costs one copy, where rows of fills would cost a
  // call each; a few hundred rows show no bands in these dark colours.
  if (!slot) {
    slot.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, kGradientRows));
    if (!slot) return;
    SDL_SetTextureScaleMode(slot.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(slot.get(), SDL_BLENDMODE_NONE);
  }
  std::array<Uint32, kGradientRows> pixels;
  fillGradient(pixels.data(), sizeof(Uint32), 1, kGradientRows, colour);
  SDL_UpdateTexture(slot.get(), nullptr, pixels.data(), sizeof(Uint32));
  SDL_RenderCopyF(renderer_, slot.get(), nullptr, &dst);
}

void FrameRenderer::drawStillGradient(sdl::Texture& slot, int& slotKey, int key,
                                      const std::function<Color(float)>& colour) {
  const int w = rasterSide(float(layout::kViewWidth) * scale_),
            h = rasterSide(float(layout::kViewHeight) * scale_);
  if (directTarget_) {
    drawStillGradientDirectly(w, h, slotKey, key, colour);
    return;
  }
  int slotW = 0, slotH = 0;
  if (slot) SDL_QueryTexture(slot.get(), nullptr, nullptr, &slotW, &slotH);
  if (!slot || slotW != w || slotH != h) {
    slot.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h));
    if (!slot) return;
    SDL_SetTextureBlendMode(slot.get(), SDL_BLENDMODE_NONE);
    slotKey = -1;
  }
  if (slotKey != key) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(slot.get(), nullptr, &pixels, &pitch) != 0) return;
    fillGradient(static_cast<Uint32*>(pixels), pitch, w, h, colour);
    SDL_UnlockTexture(slot.get());
    slotKey = key;
  }
  SDL_FRect dst{0, 0, float(layout::kViewWidth), float(layout::kViewHeight)};
  SDL_RenderCopyF(renderer_, slot.get(), nullptr, &dst);
}

void FrameRenderer::drawStillGradientDirectly(int w, int h, int& slotKey, int key,
                                              const std::function<Color(float)>& colour) {
  Sized& picture = skyPicture_;
  if (!picture.pixels || picture.width != w || picture.height != h || slotKey != key) {
    if (!picture.pixels || picture.width != w || picture.height != h) {
      picture = {};
      picture.pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
      if (!picture.pixels) return;
      picture.width = w;
      picture.height = h;
      picture.opaque = true;
    }
    fillGradient(static_cast<Uint32*>(picture.pixels->pixels), picture.pixels->pitch, w, h, colour);
    picture.texture.reset();  // made from the old pixels, should the renderer have needed it
    slotKey = key;
    redrawWhole();  // the same picture with other pixels: a kept frame would not see the change
  }
  copy(picture, {0, 0, viewSize(w), viewSize(h)}, {1, 1, 1, 1});
}

void FrameRenderer::drawWorld(Engine& engine) {
  const float pixelsPerUnit = engine.view().pixelsPerUnit();
  collectWorldDrawables(*engine.scene(), drawables_);
  for (const WorldDrawable& d : drawables_) {
    if (shown(d.object->tryComponent<SpriteRenderer>())) drawSprite(engine, *d.object, pixelsPerUnit);
    if (shown(d.object->tryComponent<TextMesh>())) drawTextMesh(engine, *d.object, pixelsPerUnit);
  }
}

void FrameRenderer::drawSprite(Engine& engine, const GameObject& object, float pixelsPerUnit) {
  auto placed = placeSprite(engine, object, pixelsPerUnit);
  if (!placed) return;
  const auto& sprite = object.component<SpriteRenderer>();
  SDL_FRect dst{placed->x, placed->y, placed->w, placed->h};
  int flip = SDL_FLIP_NONE;
  if (placed->flipX) flip |= SDL_FLIP_HORIZONTAL;
  if (placed->flipY) flip |= SDL_FLIP_VERTICAL;
  double angle = placed->angle;
  // The software renderer would turn the picture again every frame: it gets a turned copy.
  double baked = software_ ? bakedAngle(angle) : 0;
  const Sized* picture = spriteTexture(engine, sprite.sprite().path, dst.w, dst.h, flip, baked);
  if (!picture) {
    drawPlaceholder(dst);
    return;
  }
  copy(*picture, snapped(dst, *picture), sprite.color, software_ ? 0 : angle);
}

void FrameRenderer::drawTextMesh(Engine& engine, const GameObject& object, float pixelsPerUnit) {
  const auto& mesh = object.component<TextMesh>();
  if (mesh.text().empty() || mesh.color.a <= 0) return;
  // A text mesh's size is in view pixels at the default zoom (100 pixels a unit).
  float viewPixels = mesh.fontSize * textScale_ * pixelsPerUnit / 100.f * std::abs(object.lossyScale().y);
  Align align = alignFrom(mesh.align);
  const Sized* text = textTexture(mesh.text(), viewPixels, 0, align);
  if (!text) return;
  float w = viewSize(text->width), h = viewSize(text->height);
  Vec2 anchor = engine.worldToScreen(object.position());
  float x = align == Align::Left ? anchor.x : align == Align::Right ? anchor.x - w : anchor.x - w * 0.5f;
  copy(*text, {x, anchor.y - h * 0.5f, w, h}, mesh.color, -object.rotation());
}

const FrameRenderer::Sized* FrameRenderer::spriteTexture(Engine& engine, const std::string& path, float width,
                                                         float height, int flip, double angle) {
  int w = rasterSide(width * scale_), h = rasterSide(height * scale_);
  auto found = sprites_.find(path);
  if (found != sprites_.end())
    for (const SpriteVariant& v : found->second)
      if (v.width == w && v.height == h && v.flip == flip && v.angle == angle)
        return v.picture.drawable() ? &v.picture : nullptr;
  if (cachedSprites_ >= kMaxCachedTextures) {
    if (listing_) drawAtOnce_ = true;  // pictures listed so far go with the cache
    redrawWhole();
    sprites_.clear();
    cachedSprites_ = 0;
    found = sprites_.end();
  }
  if (found == sprites_.end()) found = sprites_.emplace(path, std::deque<SpriteVariant>{}).first;
  ++cachedSprites_;
  Sized& entry = found->second.emplace_back(SpriteVariant{w, h, flip, angle, {}}).picture;
  if (!engine.spriteExists(path)) return nullptr;  // the engine has warned once
  sdl::Surface surface = rasterise(engine.assetsDir() / path, w, h);
  if (!surface) {
    engine.warnOnce("svg:" + path, "sprite " + path + " is not a drawable SVG file: drawing a placeholder");
    return nullptr;
  }
  mirror(*surface, flip);
  if (angle != 0) surface = rotated(*surface, angle);
  if (!surface) return nullptr;
  entry.opaque = fullyOpaque(*surface);
  if (software_ && !entry.opaque && worthTiling(*surface)) {
    entry.tiles = tileCovers(*surface);
    entry.tilesAcross = (surface->w + kTileSide - 1) / kTileSide;
  }
  keepPicture(entry, std::move(surface));
  return entry.drawable() ? &entry : nullptr;
}

TTF_Font* FrameRenderer::fontFor(float viewPixels) {
  return fonts_.at(clampedPixels(viewPixels * scale_, 4, 512));
}

const FrameRenderer::Sized* FrameRenderer::textTexture(const std::string& raw, float viewPixels,
                                                       float wrapWidth, Align align) {
  int pixels = clampedPixels(viewPixels * scale_, 4, 512);
  // No text picture is wider than a raster side: a wider wrap is the same as none.
  int wrap = wrapWidth * scale_ >= 1 ? clampedPixels(std::floor(wrapWidth * scale_), 1, kMaxRasterSide) : 0;
  auto found = texts_.find(raw);
  if (found != texts_.end())
    for (const TextVariant& v : found->second)
      if (v.pixels == pixels && v.wrap == wrap && v.align == align)
        return v.picture.drawable() ? &v.picture : nullptr;
  if (cachedTexts_ >= kMaxCachedTextures) {
    if (listing_) drawAtOnce_ = true;  // pictures listed so far go with the cache
    redrawWhole();
    texts_.clear();
    cachedTexts_ = 0;
    found = texts_.end();
  }
  if (found == texts_.end()) found = texts_.emplace(raw, std::deque<TextVariant>{}).first;
  ++cachedTexts_;
  Sized& entry = found->second.emplace_back(TextVariant{pixels, wrap, align, {}}).picture;
  TTF_Font* font = fontFor(viewPixels);
  if (!font) return nullptr;
  auto measure = [font](const std::string& piece) { return textWidth(font, piece); };
  std::vector<std::string> lines = text::wrap(text::sanitize(raw), wrap, measure);
  // The picture is at most a raster side each way: lines below it are not drawn, and a line
  // wider than it is cut, so that a long text takes bounded memory.
  int lineHeight = std::max(1, TTF_FontLineSkip(font));
  lines.resize(std::min(lines.size(), size_t(std::max(1, kMaxRasterSide / lineHeight))));
  std::vector<sdl::Surface> rendered;
  int width = 1;
  for (std::string& line : lines) {
    if (measure(line) > kMaxRasterSide) line = text::fittingHead(line, kMaxRasterSide, measure);
    rendered.emplace_back(
        line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
    if (rendered.back()) width = std::min(kMaxRasterSide, std::max(width, rendered.back()->w));
  }
  int height = std::max(1, lineHeight * static_cast<int>(lines.size()));
  sdl::Surface block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!block) return nullptr;
  SDL_FillRect(block.get(), nullptr, 0);
  for (size_t i = 0; i < rendered.size(); ++i) {
    if (!rendered[i]) continue;
    int w = rendered[i]->w;
    int x = align == Align::Left ? 0 : align == Align::Right ? width - w : (width - w) / 2;
    SDL_Rect at{x, static_cast<int>(i) * lineHeight, w, rendered[i]->h};
    SDL_SetSurfaceBlendMode(rendered[i].get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(rendered[i].get(), nullptr, block.get(), &at);
  }
  keepPicture(entry, std::move(block));
  return entry.drawable() ? &entry : nullptr;
}

void FrameRenderer::copy(const Sized& picture, const SDL_FRect& dst, Color color, double angle,
                         const SDL_Rect* source) {
  if (color.a <= 0 || !onView(dst)) return;
  if (picture.direct() && angle == 0 && blendDirectly(picture, dst, color, source)) return;
  if (!picture.tiles.empty() && angle == 0 && !source) {
    copyTiles(picture, dst, color);
    return;
  }
  if (byRendererOnly()) return;
  SDL_Texture* texture = textureOf(picture);
  if (!texture) return;
  bool blend = !picture.opaque || color.a < 1 || angle != 0;
  SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
  SDL_SetTextureAlphaMod(texture, channel(color.a));
  if (angle == 0) {
    SDL_RenderCopyF(renderer_, texture, source, &dst);
    return;
  }
  SDL_RenderCopyExF(renderer_, texture, source, &dst, angle, nullptr, SDL_FLIP_NONE);
}

void FrameRenderer::copyTiles(const Sized& picture, const SDL_FRect& dst, Color color) {
  if (byRendererOnly()) return;
  SDL_Texture* texture = textureOf(picture);
  if (!texture) return;
  SDL_SetTextureColorMod(texture, channel(color.r), channel(color.g), channel(color.b));
  SDL_SetTextureAlphaMod(texture, channel(color.a));
  // Tiles start on whole output pixels, a tenth of a pixel in, so that however the renderer
  // rounds, neighbours meet without a seam or an overlap.
  const float left = std::floor(dst.x * scale_ + 0.5f), top = std::floor(dst.y * scale_ + 0.5f);
  const int down = static_cast<int>(picture.tiles.size()) / picture.tilesAcross;
  for (int ty = 0; ty < down; ++ty) {
    const TileCover* cover = &picture.tiles[static_cast<size_t>(ty) * picture.tilesAcross];
    // Neighbouring tiles that draw alike go in one copy: fewer, longer copies.
    for (int tx = 0; tx < picture.tilesAcross;) {
      int end = tx + 1;
      while (end < picture.tilesAcross && cover[end] == cover[tx]) ++end;
      if (cover[tx] != TileCover::Clear) {
        const int x = tx * kTileSide, y = ty * kTileSide;
        const int w = std::min(end * kTileSide, picture.width) - x;
        const int h = std::min(kTileSide, picture.height - y);
        const SDL_Rect from{x, y, w, h};
        const SDL_FRect to{(left + x + 0.1f) / scale_, (top + y + 0.1f) / scale_, (w + 0.25f) / scale_,
                           (h + 0.25f) / scale_};
        if (onView(to)) {
          const bool blend = cover[tx] == TileCover::Mixed || color.a < 1;
          SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
          SDL_RenderCopyF(renderer_, texture, &from, &to);
        }
      }
      tx = end;
    }
  }
}

void FrameRenderer::keepPicture(Sized& entry, sdl::Surface surface) {
  entry.width = surface->w;  // a turned picture is larger than the sprite
  entry.height = surface->h;
  if (directTarget_ && entry.opaque) {
    // Copied row by row into the target, whatever its pixel format: the renderer would convert
    // each pixel to a window's format on its way. Its texture is made only if ever needed.
    // A plain panel of one colour (a fade, a backdrop) is drawn as fills, reading no picture:
    // faded, it would otherwise be blended from its pixels.
    if (oneColour(*surface)) keptAsRuns(*surface, entry);
    entry.pixels = std::move(surface);
    return;
  }
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!entry.texture) return;
  if (!directTarget_) return;
  for (int y = 0; y < surface->h; ++y) pixels::premultiply(row(*surface, y), surface->w);
  if (!keptAsRuns(*surface, entry)) entry.pixels = std::move(surface);
}

SDL_Texture* FrameRenderer::textureOf(const Sized& picture) {
  if (!picture.texture && picture.opaque && picture.pixels)
    picture.texture.reset(SDL_CreateTextureFromSurface(renderer_, picture.pixels.get()));
  return picture.texture.get();
}

bool FrameRenderer::keptAsRuns(SDL_Surface& surface, Sized& entry) {
  auto eachRun = [&surface](auto&& take) {
    for (int y = 0; y < surface.h; ++y) {
      const Uint32* line = row(surface, y);
      for (int x = 0; x < surface.w;) {
        int end = x + 1;
        while (end < surface.w && line[end] == line[x]) ++end;
        if ((line[x] >> 24) != 0) take(y, x, end - x, line[x]);
        x = end;
      }
    }
  };
  long long runs = 0, shown = 0;
  eachRun([&](int, int, int length, Uint32) { ++runs, shown += length; });
  if (runs == 0 || shown < runs * kFlatRun) return false;
  entry.runs.reserve(static_cast<size_t>(runs));
  entry.rowRuns.assign(static_cast<size_t>(surface.h) + 1, 0);
  eachRun([&](int y, int x, int length, Uint32 colour) {
    entry.runs.push_back({x, length, colour});
    entry.rowRuns[static_cast<size_t>(y) + 1] = static_cast<int>(entry.runs.size());
  });
  for (size_t y = 1; y < entry.rowRuns.size(); ++y)
    entry.rowRuns[y] = std::max(entry.rowRuns[y], entry.rowRuns[y - 1]);
  return true;
}

SDL_FRect FrameRenderer::snapped(const SDL_FRect& dst, const Sized& picture) const {
  // The same size as the picture in output pixels, so that no copy has to scale.
  float w = viewSize(picture.width), h = viewSize(picture.height);
  return {dst.x + (dst.w - w) * 0.5f, dst.y + (dst.h - h) * 0.5f, w, h};
}

void FrameRenderer::fill(const SDL_FRect& dst, Color color) {
  if (color.a <= 0 || !onView(dst)) return;  // nothing to see: the software renderer would still blend it
  // Opaque fills too while listing, where the renderer's own would not be listed.
  if ((color.a < 1 || listing_) && directTarget_ && fillDirectly(dst, color)) return;
  if (byRendererOnly()) return;
  // Opaque fills skip blending, which the software renderer does pixel by pixel.
  SDL_SetRenderDrawBlendMode(renderer_, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, channel(color.r), channel(color.g), channel(color.b), channel(color.a));
  SDL_RenderFillRectF(renderer_, &dst);
}

void FrameRenderer::drawPlaceholder(const SDL_FRect& dst) {
  // Loud on purpose: a missing sprite must be seen, not mistaken for a dark prop.
  fill(dst, {1, 0, 1, 1});
  if (byRendererOnly()) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderDrawRectF(renderer_, &dst);
  SDL_RenderDrawLineF(renderer_, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
  SDL_RenderDrawLineF(renderer_, dst.x + dst.w, dst.y, dst.x, dst.y + dst.h);
}

}  // namespace sw
