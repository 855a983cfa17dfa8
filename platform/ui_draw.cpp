// The UI canvas: rects in scene order (parents under their children), each drawing its image,
// slider, input field and text.
#include <algorithm>
#include <cmath>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "platform/layout.h"
#include "platform/renderer.h"
#include "platform/text_layout.h"
#include "platform/ui_lookup.h"
#include "platform/ui_style.h"

namespace sw {

namespace {

using namespace ui_style;
constexpr float kTextFitStep = 0.1f;  // of a text's own size, when a larger one overflows its box

// The menu focus: a sodium-yellow ring just outside the button, with a dark edge inside it so
// it reads on light and dark buttons alike.
constexpr Color kFocusRing{0.98f, 0.80f, 0.30f, 1};
constexpr Color kFocusEdge{0.04f, 0.04f, 0.06f, 0.9f};
constexpr float kFocusRingWidth = 6;
constexpr float kFocusRingGap = 4;

Color shaded(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

SDL_FRect rectOf(const Box& box) { return {box.minX, box.minY, box.maxX - box.minX, box.maxY - box.minY}; }

}  // namespace

void FrameRenderer::drawCanvas(Engine& engine, const DrawExtras& extras, const Rect* from) {
  bool reached = from == nullptr;
  for (const Rect* rect : engine.scene()->rects()) {
    reached = reached || rect == from;
    if (!reached) continue;
    const GameObject& object = rect->gameObject();
    if (!object.activeInHierarchy() || !rect->underCanvas()) continue;
    drawRect(engine, object, rect->screenBox(), extras);
  }
  if (const Button* focused = engine.input().menuFocus().shownFocus(*engine.scene()))
    drawFocusRing(focused->gameObject().component<Rect>().screenBox());
}

void FrameRenderer::drawFocusRing(const Box& box) {
  auto frame = [&](float out, float width, Color color) {
    SDL_FRect r{box.minX - out, box.minY - out, box.maxX - box.minX + 2 * out, box.maxY - box.minY + 2 * out};
    fill({r.x, r.y, r.w, width}, color);
    fill({r.x, r.y + r.h - width, r.w, width}, color);
    fill({r.x, r.y + width, width, r.h - 2 * width}, color);
    fill({r.x + r.w - width, r.y + width, width, r.h - 2 * width}, color);
  };
  frame(kFocusRingGap + kFocusRingWidth, kFocusRingWidth, kFocusRing);
  frame(kFocusRingGap, kFocusRingGap, kFocusEdge);
}

const Rect* FrameRenderer::coveringRect(Engine& engine) {
  const Rect* cover = nullptr;
  for (const Rect* rect : engine.scene()->rects()) {
    const GameObject& object = rect->gameObject();
    const auto* image = object.tryComponent<Image>();
    if (!image || !image->enabled() || image->color.a < 1 || !object.activeInHierarchy() ||
        !rect->underCanvas())
      continue;
    const Box box = rect->screenBox();
    if (box.minX > 0 || box.minY > 0 || box.maxX < float(layout::kViewWidth) ||
        box.maxY < float(layout::kViewHeight))
      continue;
    if (!image->sprite().empty()) {
      const Sized* picture =
          spriteTexture(engine, image->sprite().path, box.maxX - box.minX, box.maxY - box.minY);
      if (!picture || !picture->opaque) continue;
    }
    cover = rect;
  }
  return cover;
}

void FrameRenderer::drawRect(Engine& engine, const GameObject& object, const Box& box,
                             const DrawExtras& extras) {
  SDL_FRect dst = rectOf(box);
  const auto* image = object.tryComponent<Image>();
  bool hasImage = image && image->enabled();
  if (hasImage) {
    Color color = pressedAt(object) ? shaded(image->color, kPressedShade) : image->color;
    if (image->sprite().empty()) {
      fill(dst, color);
    } else if (const Sized* picture = spriteTexture(engine, image->sprite().path, dst.w, dst.h)) {
      copy(*picture, snapped(dst, *picture), color);
    } else {
      drawPlaceholder(dst);
    }
  }
  if (const auto* slider = object.tryComponent<Slider>(); slider && slider->enabled()) {
    float range = slider->maxValue - slider->minValue;
    float t = range > 0 ? std::clamp((slider->value() - slider->minValue) / range, 0.f, 1.f) : 0.f;
    float trackH = std::max(6.f, dst.h * 0.3f);
    SDL_FRect track{dst.x, dst.y + (dst.h - trackH) * 0.5f, dst.w, trackH};
    fill(track, kTrack);
    fill({track.x, track.y, track.w * t, track.h}, kTrackFill);
    float handle = dst.h;
    fill({dst.x + dst.w * t - handle * 0.25f, dst.y, handle * 0.5f, handle}, kHandle);
  }
  if (const auto* field = object.tryComponent<InputField>(); field && field->enabled()) {
    drawInputField(*field, box, hasImage, extras);
    return;  // an input field draws its own text
  }
  if (const auto* text = object.tryComponent<Text>(); text && text->enabled()) drawText(*text, box);
}

void FrameRenderer::drawText(const TextBase& text, const Box& box) {
  if (text.text().empty() || text.color.a <= 0) return;
  Align align = alignFrom(text.align);
  float boxW = box.maxX - box.minX, boxH = box.maxY - box.minY;
  // Larger text for the player, but never past its box where the scene's own size fits: a
  // long text steps back towards that size until it fits.
  float size = text.fontSize * textScale_;
  const Sized* t = textTexture(text.text(), size, boxW, align);
  while (t && textScale_ > 1 && size > text.fontSize && float(t->height) / scale_ > boxH) {
    size = std::max(text.fontSize, size - text.fontSize * kTextFitStep);
    t = textTexture(text.text(), size, boxW, align);
  }
  if (!t) return;
  float w = viewSize(t->width), h = viewSize(t->height);
  float x = align == Align::Left    ? box.minX
            : align == Align::Right ? box.maxX - w
                                    : box.minX + (boxW - w) * 0.5f;
  copy(*t, {x, box.minY + (boxH - h) * 0.5f, w, h}, text.color);
}

// The engine's notice: a band near the top, over the scene and under an advert.
void FrameRenderer::drawNotice(const std::string& text) {
  constexpr float kMargin = 36, kTop = 196, kPadding = 22, kFontSize = 30;
  const float width = float(layout::kViewWidth) - 2 * kMargin;
  const Sized* t = textTexture(text, kFontSize, width - 2 * kPadding, Align::Center);
  if (!t) return;
  const float w = viewSize(t->width), h = viewSize(t->height);
  SDL_FRect band{kMargin, kTop, width, h + 2 * kPadding};
  fill(band, kNoticeBackground);
  // Outlined in the focus colour, so that it reads as the game speaking over the scene.
  constexpr float kEdge = 3;
  fill({band.x, band.y, band.w, kEdge}, kFieldFocusBorder);
  fill({band.x, band.y + band.h - kEdge, band.w, kEdge}, kFieldFocusBorder);
  fill({band.x, band.y, kEdge, band.h}, kFieldFocusBorder);
  fill({band.x + band.w - kEdge, band.y, kEdge, band.h}, kFieldFocusBorder);
  copy(*t, {kMargin + (width - w) * 0.5f, kTop + kPadding, w, h}, kNoticeText);
}

void FrameRenderer::drawInputField(const InputField& field, const Box& box, bool hasBackground,
                                   const DrawExtras& extras) {
  SDL_FRect dst = rectOf(box);
  if (!hasBackground) fill(dst, kFieldBackground);
  // A one-pixel frame, drawn as four fills, which a kept frame can list.
  Color edge = field.focused ? kFieldFocusBorder : kFieldBorder;
  edge.a = 1;
  fill({dst.x, dst.y, dst.w, 1}, edge);
  fill({dst.x, dst.y + dst.h - 1, dst.w, 1}, edge);
  fill({dst.x, dst.y + 1, 1, dst.h - 2}, edge);
  fill({dst.x + dst.w - 1, dst.y + 1, 1, dst.h - 2}, edge);

  std::string composing = field.focused ? extras.composition : std::string();
  float inner = std::max(1.f, dst.w - 2 * kFieldPadding);
  float x = dst.x + kFieldPadding;
  float textW = 0;
  // One line, no wrapping: a text longer than the field shows its end, where the caret is.
  auto place = [&](const std::string& piece, Color color, bool underline) {
    if (piece.empty()) return;
    const Sized* t = textTexture(piece, field.fontSize * textScale_, 0, Align::Left);
    if (!t) return;
    float w = viewSize(t->width), h = viewSize(t->height);
    float y = dst.y + (dst.h - h) * 0.5f;
    float visible = std::min(w, std::max(0.f, inner - textW));
    if (visible <= 0) return;
    float hidden = w - visible;
    SDL_Rect source{static_cast<int>(hidden * scale_), 0, static_cast<int>(visible * scale_), t->height};
    copy(*t, {x + textW, y, visible, h}, color, 0, &source);
    if (underline) fill({x + textW, y + h - 2, visible, 2}, color);
    textW += visible;
  };
  const Sized* whole = field.text().empty() ? nullptr
                                            : textTexture(field.text() + composing,
                                                          field.fontSize * textScale_, 0, Align::Left);
  TTF_Font* font = fontFor(field.fontSize * textScale_);
  if (whole && font && float(whole->width) / scale_ > inner) {
    // Too long: draw the tail that fits of the committed text and the composition. Only the
    // tail is made a picture: the whole of a long text would be far wider than any picture.
    auto measure = [font](const std::string& piece) { return textWidth(font, piece); };
    place(text::fittingTail(field.text() + composing, int(inner * scale_), measure), field.color, false);
  } else {
    place(field.text(), field.color, false);
    place(composing, field.color, true);
  }
  bool caretOn = std::fmod(extras.seconds, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
  if (field.focused && caretOn) {
    float caretH = std::min(dst.h - 8, field.fontSize * textScale_ * 1.1f);
    fill({x + textW + 1, dst.y + (dst.h - caretH) * 0.5f, 2, caretH}, field.color);
  }
}

}  // namespace sw
