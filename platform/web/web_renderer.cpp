/*
 * Paints a frame back to front through the page's drawing calls: background, world, UI canvas,
 * then the advert. Two caches keep the per-frame work small: sprites get a page id by path, and
 * laid-out texts get one by string, size, wrap width and alignment. The draw methods ask spriteId
 * and text for those ids, work out positions in view pixels and pass both to the page. The sky's
 * rows are likewise sent again only when its rounded value changes.
 */
#include "platform/web/web_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "platform/draw_order.h"
#include "platform/layout.h"
#include "platform/sky.h"
#include "platform/text_layout.h"
#include "platform/ui_lookup.h"
#include "platform/ui_style.h"
#include "platform/web/page_calls.h"

namespace sw {

namespace {

using namespace ui_style;
namespace ad = advert_style;

constexpr int kSkyRows = 320;
constexpr int kSkySteps = 96;  // as the desktop: the sky is made again when its value moves a step
// Counts laid-out variants, not strings: one string at two sizes takes two places.
constexpr size_t kMaxCachedTexts = 512;

bool shown(const Component* c) { return c && c->enabled(); }
Color shaded(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Skips a box that is transparent or wholly outside the view, and caps alpha at 1. One that is
// partly outside is passed on uncut.
void fill(float x, float y, float w, float h, Color c) {
  if (c.a <= 0 || x >= layout::kViewWidth || y >= layout::kViewHeight || x + w <= 0 || y + h <= 0) return;
  sw_page_fill(x, y, w, h, c.r, c.g, c.b, std::min(c.a, 1.f));
}

}  // namespace

void WebRenderer::draw(Engine& engine, const WebDrawExtras& extras) {
  sw_page_begin_frame();
  drawBackground(engine);
  // Without a scene there is still a background, and the advert can still be drawn.
  if (engine.scene()) {
    drawWorld(engine);
    drawCanvas(engine, extras);
  }
  if (extras.advert) drawAdvert(*extras.advert);
  sw_page_end_frame();
}

void WebRenderer::drawBackground(Engine& engine) {
  auto value = engine.scene() ? engine.scene()->skyFloat("_Value") : std::nullopt;
  if (!value) {
    fill(0, 0, float(layout::kViewWidth), float(layout::kViewHeight), kBackground);
    return;
  }
  // An infinite or NaN value becomes 0, since clamp cannot bring NaN into range and lround needs a
  // finite number.
  const float v = std::clamp(std::isfinite(*value) ? *value : 0.f, 0.f, 1.f);
  // Rounds to one of 97 keys, 0 to 96. A value of 0.503 gives 48.29, so key 48, and the sky is
  // made for 48 / 96 = 0.5. skyKey_ starts at -1, so the first sky is always built.
  const int key = static_cast<int>(std::lround(v * kSkySteps));
  if (key != skyKey_) {
    const float stepped = float(key) / float(kSkySteps);
    skyRows_.resize(kSkyRows * 3);
    for (int y = 0; y < kSkyRows; ++y) {
      // Each row takes the colour at its middle: row 0 is sampled at 0.5 / 320 of the height.
      Color c = sky::colourAt((float(y) + 0.5f) / float(kSkyRows), stepped);
      skyRows_[y * 3] = c.r;
      skyRows_[y * 3 + 1] = c.g;
      skyRows_[y * 3 + 2] = c.b;
    }
    sw_page_set_sky(skyRows_.data(), kSkyRows);
    skyKey_ = key;
  }
  sw_page_draw_sky();
  float visibility = sky::starVisibility(*value);
  if (visibility <= 0) return;
  for (const sky::Star& star : sky::stars())
    fill(star.x * float(layout::kViewWidth) - 1.5f, star.y * float(layout::kViewHeight) - 1.5f, 3, 3,
         {0.86f, 0.88f, 0.95f, star.brightness * visibility});
}

void WebRenderer::drawWorld(Engine& engine) {
  const float pixelsPerUnit = engine.view().pixelsPerUnit();
  collectWorldDrawables(*engine.scene(), drawables_);
  for (const WorldDrawable& d : drawables_) {
    // An object may carry both; its text is then drawn over its sprite.
    if (shown(d.object->tryComponent<SpriteRenderer>())) drawSprite(engine, *d.object, pixelsPerUnit);
    if (shown(d.object->tryComponent<TextMesh>())) drawTextMesh(engine, *d.object, pixelsPerUnit);
  }
}

void WebRenderer::drawSprite(Engine& engine, const GameObject& object, float pixelsPerUnit) {
  auto placed = placeSprite(engine, object, pixelsPerUnit);
  if (!placed) return;
  drawPicture(engine, object.component<SpriteRenderer>().sprite().path, placed->x, placed->y, placed->w,
              placed->h, float(placed->angle), placed->flipX, placed->flipY,
              object.component<SpriteRenderer>().color);
}

void WebRenderer::drawTextMesh(Engine& engine, const GameObject& object, float pixelsPerUnit) {
  const auto& mesh = object.component<TextMesh>();
  if (mesh.text().empty() || mesh.color.a <= 0) return;
  // Font size 32 at 100 pixels per unit and a vertical scale of 2 gives 64 pixels. The absolute
  // value keeps the size positive for an object flipped by a negative scale.
  float px = mesh.fontSize * pixelsPerUnit / 100.f * std::abs(object.lossyScale().y);
  Align align = mesh.align == "left" ? Align::Left : mesh.align == "right" ? Align::Right : Align::Center;
  const TextVariant* t = text(mesh.text(), px, 0, align);
  if (!t) return;
  Vec2 anchor = engine.worldToScreen(object.position());
  // The anchor is the text's left edge, right edge or middle, depending on the alignment, and its
  // middle in height.
  float x = align == Align::Left    ? anchor.x
            : align == Align::Right ? anchor.x - t->width
                                    : anchor.x - t->width * 0.5f;
  sw_page_draw_text(t->id, x, anchor.y - t->height * 0.5f, t->width, -object.rotation(), mesh.color.r,
                    mesh.color.g, mesh.color.b, mesh.color.a);
}

void WebRenderer::drawCanvas(Engine& engine, const WebDrawExtras& extras) {
  for (const Rect* rect : engine.scene()->rects()) {
    const GameObject& object = rect->gameObject();
    if (!object.activeInHierarchy() || !rect->underCanvas()) continue;
    drawRect(engine, object, rect->screenBox(), extras);
  }
}

void WebRenderer::drawRect(Engine& engine, const GameObject& object, const Box& box,
                           const WebDrawExtras& extras) {
  float x = box.minX, y = box.minY, w = box.maxX - box.minX, h = box.maxY - box.minY;
  const auto* image = object.tryComponent<Image>();
  bool hasImage = image && image->enabled();
  if (hasImage) {
    Color color = pressedAt(object) ? shaded(image->color, kPressedShade) : image->color;
    // An image without a sprite is a plain box of its colour.
    if (image->sprite().empty())
      fill(x, y, w, h, color);
    else if (color.a > 0)
      drawPicture(engine, image->sprite().path, x, y, w, h, 0, false, false, color);
  }
  if (const auto* slider = object.tryComponent<Slider>(); slider && slider->enabled()) {
    float range = slider->maxValue - slider->minValue;
    // A slider without a range stands at its start instead of dividing by zero. Value 3 in 0 to 10
    // gives t = 0.3; in a box 200 by 40 the track is 12 high, 60 of it is filled, and the handle,
    // 20 wide, runs from 50 to 70, centred on the end of the fill.
    float t = range > 0 ? std::clamp((slider->value() - slider->minValue) / range, 0.f, 1.f) : 0.f;
    float trackH = std::max(6.f, h * 0.3f);
    float trackY = y + (h - trackH) * 0.5f;
    fill(x, trackY, w, trackH, kTrack);
    fill(x, trackY, w * t, trackH, kTrackFill);
    fill(x + w * t - h * 0.25f, y, h * 0.5f, h, kHandle);
  }
  if (const auto* field = object.tryComponent<InputField>(); field && field->enabled()) {
    drawInputField(*field, box, hasImage, extras);
    // A field draws its own text, so a Text on the same object is not drawn as well.
    return;
  }
  if (const auto* t = object.tryComponent<Text>(); t && t->enabled()) drawText(*t, box);
}

void WebRenderer::drawText(const TextBase& source, const Box& box) {
  if (source.text().empty() || source.color.a <= 0) return;
  Align align = source.align == "left" ? Align::Left : source.align == "right" ? Align::Right : Align::Center;
  float boxW = box.maxX - box.minX, boxH = box.maxY - box.minY;
  // Wrapped to the box's width. The block is centred in height, so one taller than the box sticks
  // out equally above and below.
  const TextVariant* t = text(source.text(), source.fontSize, boxW, align);
  if (!t) return;
  float x = align == Align::Left    ? box.minX
            : align == Align::Right ? box.maxX - t->width
                                    : box.minX + (boxW - t->width) * 0.5f;
  sw_page_draw_text(t->id, x, box.minY + (boxH - t->height) * 0.5f, t->width, 0, source.color.r,
                    source.color.g, source.color.b, source.color.a);
}

void WebRenderer::drawInputField(const InputField& field, const Box& box, bool hasBackground,
                                 const WebDrawExtras& extras) {
  float x = box.minX, y = box.minY, w = box.maxX - box.minX, h = box.maxY - box.minY;
  if (!hasBackground) fill(x, y, w, h, kFieldBackground);
  Color edge = field.focused ? kFieldFocusBorder : kFieldBorder;
  sw_page_outline(x, y, w, h, edge.r, edge.g, edge.b);
  std::string composing = field.focused ? extras.composition : std::string();
  float inner = std::max(1.f, w - 2 * kFieldPadding);
  float textX = x + kFieldPadding;
  float textW = 0;
  // One line: a text longer than the field shows its end, where the caret is.
  auto place = [&](const std::string& piece, bool underline) {
    if (piece.empty()) return;
    const TextVariant* t = text(piece, field.fontSize, 0, Align::Left);
    if (!t) return;
    float visible = std::min(t->width, std::max(0.f, inner - textW));
    if (visible <= 0) return;
    float ty = y + (h - t->height) * 0.5f;
    sw_page_draw_text(t->id, textX + textW, ty, visible, 0, field.color.r, field.color.g, field.color.b,
                      field.color.a);
    if (underline) fill(textX + textW, ty + t->height - 2, visible, 2, field.color);
    textW += visible;
  };
  // Text and composition are measured as one, because together they decide whether the field
  // overflows. If they do, they are drawn as one piece, without the underline; otherwise apart,
  // with the composition underlined. An empty field leaves this null and takes the second way. The
  // pointer is read before place() calls text() again, which may empty the cache.
  const TextVariant* whole =
      field.text().empty() ? nullptr : text(field.text() + composing, field.fontSize, 0, Align::Left);
  if (whole && whole->width > inner) {
    place(field.text() + composing, false);
  } else {
    place(field.text(), false);
    place(composing, true);
  }
  // Shown for the first kCaretBlinkSeconds of every two such spans.
  bool caretOn = std::fmod(extras.seconds, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
  if (field.focused && caretOn) {
    // Font size 30 asks for a caret of 33, cut down when the field is less than 41 high.
    float caretH = std::min(h - 8, field.fontSize * 1.1f);
    fill(textX + textW + 1, y + (h - caretH) * 0.5f, 2, caretH, field.color);
  }
}

void WebRenderer::drawAdvert(const AdvertFrame& advert) {
  const float width = float(layout::kViewWidth), height = float(layout::kViewHeight);
  // With a length of 15 and 10 seconds left, 5 have passed: the bar at the bottom is then a third
  // full. More time left than the length counts as none passed.
  double elapsed = std::max(0.0, advert.lengthSeconds - advert.secondsLeft);
  double phase = elapsed * ad::kDriftPerSecond;
  constexpr int kBands = 64;  // the canvas draws bands where the desktop stretches a gradient
  // Each band is a pixel taller than its share, so rounding leaves no gap; the next band paints
  // over the extra.
  for (int i = 0; i < kBands; ++i)
    fill(0, height * float(i) / kBands, width, height / kBands + 1,
         ad::videoColour((float(i) + 0.5f) / float(kBands), phase));
  drawLabel("계단참", 112, width * 0.5f, 560, ad::kWhite);
  drawLabel("S T A I R W E L L", 34, width * 0.5f, 660, ad::kSoftWhite);
  drawLabel("아래층에서 누군가 기다립니다", 30, width * 0.5f, 760, ad::kSoftWhite);
  fill(28, 36, 104, 56, ad::kBadge);
  drawLabel("광고", 30, 80, 64, ad::kBadgeText);
  fill(width - 124, 36, 96, 56, ad::kPanel);
  drawLabel(std::to_string(advert::countdownSeconds(advert.secondsLeft)) + "초", 30, width - 76, 64,
            ad::kWhite);
  float done = advert.lengthSeconds > 0 ? float(std::clamp(elapsed / advert.lengthSeconds, 0.0, 1.0)) : 0.f;
  fill(0, height - 12, width, 12, ad::kTrack);
  fill(0, height - 12, width * done, 12, ad::kBadge);

  const Box& b = advert::kSkipButton;
  float bx = b.minX, by = b.minY, bw = b.maxX - b.minX, bh = b.maxY - b.minY;
  fill(bx, by, bw, bh,
       advert.skipPressed ? Color{ad::kPanel.r, ad::kPanel.g, ad::kPanel.b, 0.9f} : ad::kPanel);
  Color edge = advert.skipPressed ? shaded(ad::kWhite, ad::kPressedShade) : ad::kWhite;
  // The border is four bars, 3 thick, laid inside the button's box, so it does not widen the area
  // that shows as the button.
  fill(bx, by, bw, 3, edge);
  fill(bx, by + bh - 3, bw, 3, edge);
  fill(bx, by, 3, bh, edge);
  fill(bx + bw - 3, by, 3, bh, edge);
  drawLabel("건너뛰기", 36, bx + bw * 0.5f, by + bh * 0.5f, edge);
}

// Centres the label on the given point in both directions, using the size the page measured.
void WebRenderer::drawLabel(const std::string& label, float px, float centreX, float centreY, Color color) {
  const TextVariant* t = text(label, px, 0, Align::Center);
  if (!t) return;
  sw_page_draw_text(t->id, centreX - t->width * 0.5f, centreY - t->height * 0.5f, t->width, 0, color.r,
                    color.g, color.b, color.a);
}

void WebRenderer::drawPicture(Engine& engine, const std::string& path, float x, float y, float w, float h,
                              float angle, bool flipX, bool flipY, Color color) {
  int id = spriteId(engine, path);
  if (id < 0) {
    // Opaque magenta for a missing file, whatever colour, angle or flip was asked for.
    sw_page_fill(x, y, w, h, 1, 0, 1, 1);  // the engine has warned once
    return;
  }
  int drawn = sw_page_draw_sprite(id, x, y, w, h, angle, flipX, flipY, color.r, color.g, color.b, color.a);
  // The file exists but the page could not draw it. The path is part of the warning's key, so each
  // sprite gets its own.
  if (drawn < 0)
    engine.warnOnce("svg:" + path, "sprite " + path + " is not a drawable SVG file: drawing a placeholder");
}

// An id is the path's index in spritePaths_, told to the page when first used. A missing file is
// remembered as -1, so it is not looked for again on later frames, even if it appears meanwhile.
int WebRenderer::spriteId(Engine& engine, const std::string& path) {
  if (auto found = spriteIds_.find(path); found != spriteIds_.end()) return found->second;
  int id = -1;
  if (engine.spriteExists(path)) {
    id = static_cast<int>(spritePaths_.size());
    spritePaths_.push_back(path);
    sw_page_sprite(id, path.c_str());
  }
  spriteIds_.emplace(path, id);
  return id;
}

// Finds or makes the laid-out text. The result points into the cache, and a later call may empty
// that, so use it before calling again. Null is never returned here, though callers check for it.
const WebRenderer::TextVariant* WebRenderer::text(const std::string& raw, float px, float wrapWidth,
                                                  Align align) {
  // Sizes are rounded to quarter pixels so that near-equal ones share a variant: 20.1 gives 80,
  // drawn at 20. The limits 16 and 2048 stand for 4 and 512 pixels.
  int quarterPixels = std::clamp(static_cast<int>(std::lround(px * 4)), 16, 2048);
  int wrap = wrapWidth > 0 ? static_cast<int>(wrapWidth) : 0;
  auto found = texts_.find(raw);
  if (found != texts_.end())
    for (const TextVariant& v : found->second)
      if (v.quarterPixels == quarterPixels && v.wrap == wrap && v.align == align) return &v;
  if (cachedTexts_ >= kMaxCachedTexts) {
    // A full cache is dropped whole, here and on the page together, so that no variant keeps an id
    // the page has forgotten. The clear also makes found invalid, hence its reset below.
    texts_.clear();
    cachedTexts_ = 0;
    sw_page_forget_texts();
    found = texts_.end();
  }
  ++cachedTexts_;
  // A deque keeps the addresses of earlier variants when another is added at its end.
  if (found == texts_.end()) found = texts_.emplace(raw, std::deque<TextVariant>{}).first;
  float size = float(quarterPixels) / 4.f;
  auto measure = [size](const std::string& piece) { return sw_page_measure(piece.c_str(), size); };
  // Measured at the rounded size, the same one the text is made with, so the line breaks match
  // what is drawn.
  std::vector<std::string> lines = text::wrap(text::sanitize(raw), wrap, measure);
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
  // The counter is not reset when the cache is emptied, so a new text does not take over an old
  // one's id.
  int id = nextTextId_++;
  sw_page_make_text(id, joined.c_str(), size, static_cast<int>(align));
  // The size is asked for after the text is made, as the page looks it up by id: 0 for width, 1
  // for height.
  TextVariant& v = found->second.emplace_back(
      TextVariant{quarterPixels, wrap, align, id, sw_page_text_size(id, 0), sw_page_text_size(id, 1)});
  return &v;
}

}  // namespace sw
