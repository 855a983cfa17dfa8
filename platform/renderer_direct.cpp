// Drawing straight on the software renderer's target: pictures and fills blended by our own
// row functions, and frames kept between draws so that only what changed is drawn again.
#include <algorithm>
#include <cmath>

#include "platform/renderer.h"
#include "platform/renderer_pixels.h"

namespace sw {

namespace {

// Rows drawn at a time by a kept frame: a band of the view is a few tens of kilobytes.
constexpr int kBandRows = 32;

// The part of the view on TARGET that RECT covers, or an empty rect.
SDL_Rect visiblePart(const SDL_Rect& rect, const SDL_Rect& view, const SDL_Surface& target) {
  const SDL_Rect whole{0, 0, target.w, target.h};
  SDL_Rect shown{0, 0, 0, 0}, part{0, 0, 0, 0};
  if (!SDL_IntersectRect(&view, &whole, &shown) || !SDL_IntersectRect(&rect, &shown, &part))
    return {0, 0, 0, 0};
  return part;
}

pixels::Tint tintOf(Color color) {
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

bool FrameRenderer::DirectDraw::operator==(const DirectDraw& other) const {
  return picture == other.picture && sameRect(to, other.to) && from.x == other.from.x &&
         from.y == other.from.y && tint.r == other.tint.r && tint.g == other.tint.g &&
         tint.b == other.tint.b && tint.a == other.tint.a;
}

bool FrameRenderer::KeptTarget::matches(const SDL_Surface& target, const SDL_Rect& view) const {
  return surface == &target && pixels == target.pixels && w == target.w && h == target.h &&
         pitch == target.pitch && sameRect(this->view, view);
}

SDL_Surface* FrameRenderer::directTarget() {
  SDL_RenderFlush(renderer_);  // what the renderer has queued lies under what comes now
  SDL_Surface* target = directTarget_();
  if (!target || SDL_MUSTLOCK(target) || target->format->BytesPerPixel != 4 ||
      target->format->Rmask != 0x00FF0000 || target->format->Gmask != 0x0000FF00 ||
      target->format->Bmask != 0x000000FF)
    return nullptr;
  return target;
}

// The renderer truncates each of these on its own, so neighbouring pictures meet exactly where
// it would put them.
SDL_Rect FrameRenderer::directRect(const SDL_FRect& dst) const {
  return {directView_.x + static_cast<int>(dst.x * directScaleX_),
          directView_.y + static_cast<int>(dst.y * directScaleY_), static_cast<int>(dst.w * directScaleX_),
          static_cast<int>(dst.h * directScaleY_)};
}

bool FrameRenderer::blendDirectly(const Sized& picture, const SDL_FRect& dst, Color color,
                                  const SDL_Rect* source) {
  SDL_Rect from{0, 0, picture.width, picture.height};
  if (source && !SDL_IntersectRect(source, &from, &from)) return true;
  SDL_Rect to = directRect(dst);
  // Within a pixel of the picture's own size is the picture itself; more is a stretch.
  if (std::abs(to.w - from.w) > 1 || std::abs(to.h - from.h) > 1) return false;
  SDL_Surface* target = directTarget();
  if (!target) return false;
  if (!picture.tiles.empty() && !source) {  // placed as copyTiles places it, should it fall back
    to.x = directView_.x + static_cast<int>(std::floor(dst.x * scale_ + 0.5f));
    to.y = directView_.y + static_cast<int>(std::floor(dst.y * scale_ + 0.5f));
  }
  to.w = from.w;
  to.h = from.h;
  const SDL_Rect part = visiblePart(to, directView_, *target);
  if (part.w <= 0 || part.h <= 0) return true;
  const pixels::Tint tint = tintOf(color);
  put({&picture,
       part,
       {from.x + part.x - to.x, from.y + part.y - to.y},
       tint,
       picture.opaque && tint.plain()},
      *target);
  return true;
}

bool FrameRenderer::fillDirectly(const SDL_FRect& dst, Color color) {
  SDL_Surface* target = directTarget();
  if (!target) return false;
  const SDL_Rect part = visiblePart(directRect(dst), directView_, *target);
  if (part.w <= 0 || part.h <= 0) return true;
  const pixels::Tint tint = tintOf(color);
  put({nullptr, part, {0, 0}, tint, tint.a == 255}, *target);
  return true;
}

void FrameRenderer::put(const DirectDraw& draw, SDL_Surface& target) {
  if (listing_)
    listed_.push_back(draw);
  else
    drawPart(draw, draw.to, target);
}

void FrameRenderer::drawPart(const DirectDraw& draw, const SDL_Rect& part, SDL_Surface& target) {
  const int x = draw.from.x + part.x - draw.to.x;
  for (int y = part.y; y < part.y + part.h; ++y) {
    Uint32* out = row(target, y) + part.x;
    if (draw.picture)
      blendRowOf(*draw.picture, draw.from.y + y - draw.to.y, x, part.w, out, draw.tint);
    else
      pixels::fillRow(out, part.w, draw.tint);
  }
}

void FrameRenderer::blendRowOf(const Sized& picture, int y, int x, int count, Uint32* out,
                               pixels::Tint tint) {
  if (!picture.rowRuns.empty()) {
    for (int r = picture.rowRuns[static_cast<size_t>(y)]; r < picture.rowRuns[static_cast<size_t>(y) + 1];
         ++r) {
      const Sized::Run& run = picture.runs[static_cast<size_t>(r)];
      const int start = std::max(run.start, x), end = std::min(run.start + run.length, x + count);
      if (start < end) pixels::fillRow(out + (start - x), end - start, pixels::tinted(run.colour, tint));
    }
    return;
  }
  const Uint32* in = row(*picture.pixels, y) + x;
  if (picture.opaque && tint.plain()) {
    std::copy(in, in + count, out);
    return;
  }
  if (picture.tiles.empty()) {
    pixels::blendRow(out, in, count, tint);
    return;
  }
  // Clear tiles are skipped and solid ones copied, run by run along the row.
  const TileCover* covers = &picture.tiles[static_cast<size_t>(y / kTileSide) * picture.tilesAcross];
  for (int at = 0; at < count;) {
    const TileCover cover = covers[(x + at) / kTileSide];
    int end = std::min(count, ((x + at) / kTileSide + 1) * kTileSide - x);
    while (end < count && covers[(x + end) / kTileSide] == cover) end = std::min(count, end + kTileSide);
    if (cover == TileCover::Solid && tint.plain())
      std::copy(in + at, in + end, out + at);
    else if (cover != TileCover::Clear)
      pixels::blendRow(out + at, in + at, end - at, tint);
    at = end;
  }
}

void FrameRenderer::keepFrames(bool keep) {
  keepFrames_ = keep;
  redrawWhole();
}

void FrameRenderer::redrawWhole() {
  kept_ = false;
  lastListed_.clear();
}

bool FrameRenderer::byRendererOnly() {
  if (!listing_) return false;
  drawAtOnce_ = true;
  return true;
}

bool FrameRenderer::drawChanges(Engine& engine, const DrawExtras& extras) {
  SDL_Surface* target = directTarget();
  if (!target) {
    redrawWhole();  // drawn by the renderer on its own target meanwhile
    return false;
  }
  listed_.clear();
  drawAtOnce_ = false;
  listing_ = true;
  drawScene(engine, extras);
  listing_ = false;
  if (drawAtOnce_) {
    redrawWhole();
    return false;
  }
  changed_.clear();
  if (kept_ && keptTarget_.matches(*target, directView_)) {
    findChanges();
  } else {
    clearBars(*target);
    changed_.add(visiblePart(directView_, directView_, *target));
  }
  // Band by band, so that every layer over a band finds its pixels still in the cache: drawn
  // layer by layer over the whole view, each would fetch the view from memory again.
  for (const SDL_Rect& rect : changed_.rects())
    for (int y = rect.y; y < rect.y + rect.h; y += kBandRows)
      drawListed(*target, {rect.x, y, rect.w, std::min(kBandRows, rect.y + rect.h - y)});
  redrawnPixels_ = changed_.area();
  std::swap(listed_, lastListed_);
  kept_ = true;
  keptTarget_ = {target, target->pixels, target->w, target->h, target->pitch, directView_};
  return true;
}

void FrameRenderer::findChanges() {
  // What came before and after a change is most often listed alike: a picture that appears or
  // goes away marks itself, not everything listed after it.
  const size_t now = listed_.size(), before = lastListed_.size();
  size_t head = 0;
  while (head < now && head < before && listed_[head] == lastListed_[head]) ++head;
  size_t tail = 0;
  while (tail < now - head && tail < before - head &&
         listed_[now - 1 - tail] == lastListed_[before - 1 - tail])
    ++tail;
  const size_t middleNow = now - head - tail, middleBefore = before - head - tail;
  for (size_t i = 0; i < std::max(middleNow, middleBefore); ++i) {
    const DirectDraw* a = i < middleNow ? &listed_[head + i] : nullptr;
    const DirectDraw* b = i < middleBefore ? &lastListed_[head + i] : nullptr;
    if (a && b && middleNow == middleBefore && *a == *b) continue;
    if (a) changed_.add(a->to);
    if (b) changed_.add(b->to);
  }
}

void FrameRenderer::drawListed(SDL_Surface& target, const SDL_Rect& clip) {
  // Nothing under the last drawing that hides the whole of CLIP can be seen.
  size_t first = 0;
  for (size_t i = listed_.size(); i-- > 0;)
    if (listed_[i].hides && contains(listed_[i].to, clip)) {
      first = i;
      break;
    }
  for (size_t i = first; i < listed_.size(); ++i) {
    SDL_Rect part;
    if (SDL_IntersectRect(&listed_[i].to, &clip, &part)) drawPart(listed_[i], part, target);
  }
}

void FrameRenderer::clearBars(SDL_Surface& target) {
  const SDL_Rect& v = directView_;
  const SDL_Rect bars[] = {{0, 0, target.w, v.y},
                           {0, v.y + v.h, target.w, target.h - (v.y + v.h)},
                           {0, v.y, v.x, v.h},
                           {v.x + v.w, v.y, target.w - (v.x + v.w), v.h}};
  const Uint32 black = SDL_MapRGBA(target.format, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(&target, &bar, black);
}

}  // namespace sw
