/*
 * Setters here store the new value and then trace it through the engine, while sound calls pass
 * straight to the engine's audio with the component as the handle. The box methods work out world
 * and screen geometry afresh on each call, so nothing cached can go stale. Setters that can refuse
 * a value throw before they store it, so the old value survives an error.
 */
#include "engine/components.h"

#include <algorithm>
#include <cmath>

#include "engine/codecs.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/view.h"

namespace sw {

namespace {
// One counter serves trigger areas and sound sources alike, so an id is unique across both. It is
// raised before use: the first id is 1, and 0 means not yet attached.
int nextId = 0;

// The line is built only when someone reads the trace: most frames of a game trace nothing.
template <class MakeLine>
void traceIf(Engine& engine, MakeLine&& makeLine) {
  // makeLine runs before this returns, so callers may capture their arguments by reference.
  if (engine.tracing()) engine.trace(makeLine());
}

std::string escapeNewlines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}
}  // namespace

// Rotation does not turn the box; it stays axis-aligned. abs keeps min below max on a mirrored
// object: width 2 at scale -3 gives a half width of 3. boxOf in contacts.cpp repeats this sum for
// unturned root objects, so change both together.
Box TriggerArea::worldBox() const {
  const GameObject& object = gameObject();
  Vec2 scale = object.lossyScale();
  Vec3 centre = object.transformPoint({offset.x, offset.y, 0});
  float halfW = std::abs(size.x * scale.x) * 0.5f, halfH = std::abs(size.y * scale.y) * 0.5f;
  return {centre.x - halfW, centre.y - halfH, centre.x + halfW, centre.y + halfH};
}

void TriggerArea::attached() { id = ++nextId; }

void SpriteRenderer::setSprite(const Sprite& sprite) {
  sprite_ = sprite;
  traceIf(engine(),
          [&] { return "sprite " + gameObject().path() + " " + (sprite.empty() ? "none" : sprite.path); });
}

void SpriteRenderer::setSpritePath(const std::string& path) {
  sprite_.path = path;
  traceIf(engine(), [&] { return "sprite " + gameObject().path() + " " + (path.empty() ? "none" : path); });
}

void SoundSource::attached() { id = ++nextId; }

void SoundSource::Play() {
  Engine& e = engine();
  traceIf(e, [&] { return "play " + gameObject().path() + " " + (clip.empty() ? "none" : clip.name); });
  // The warning does not stop the call below: an unknown or empty clip still reaches the audio.
  if (!clip.empty() && !e.audio().hasClip(clip.name))
    e.warnOnce("clip:" + clip.name, "no sound recipe for clip " + clip.name + ": playing silence");
  e.audio().play(*this);
}

void SoundSource::Stop() { engine().audio().stop(*this); }
// The stages' music manager is found by its tag (the game's scripts play through it).
bool SoundSource::isMusic() const {
  // The attachment test must come first, since gameObject() dereferences the owner.
  return music || (attachedToObject() && gameObject().tag() == "Bgm_Manager");
}

void SoundSource::applyVolume() { engine().audio().setSourceVolume(*this); }

bool SoundSource::isPlaying() const { return engine().audio().isPlaying(*this); }

void Camera::setSize(float halfHeight) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(halfHeight > 0))
    throw FieldError("a camera shows more than 0 units above and below its centre, got " +
                     formatFloat(halfHeight));
  size = halfHeight;
}

View View::of(const Camera* camera) {
  return camera ? View(camera->gameObject().position(), camera->size) : View();
}

bool Rect::underCanvas() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (o->tryComponent<Canvas>()) return true;
  return false;
}

namespace {
// The offsets of the rects from the canvas down to O, outermost first (drawn every frame: no list).
void addRectOffsets(const GameObject* o, float& cx, float& cy) {
  // The canvas's own Rect is not added. Objects without a Rect add nothing, but the walk goes on
  // through them.
  if (!o || o->tryComponent<Canvas>()) return;
  addRectOffsets(o->parent(), cx, cy);
  if (const Rect* r = o->tryComponent<Rect>()) {
    cx += r->pos.x;
    // pos is y up and the screen y down: offsets of 50 and -20 move the centre up by 30.
    cy -= r->pos.y;
  }
}
}  // namespace

Box Rect::screenBox() const {
  // Centre relative to the parent rect's centre, y up; the canvas is the whole screen.
  float cx = View::screenCentre().x, cy = View::screenCentre().y;
  addRectOffsets(&gameObject(), cx, cy);
  return {cx - size.x * 0.5f, cy - size.y * 0.5f, cx + size.x * 0.5f, cy + size.y * 0.5f};
}

void Image::setSprite(const Sprite& sprite) {
  sprite_ = sprite;
  traceIf(engine(),
          [&] { return "sprite " + gameObject().path() + " " + (sprite.empty() ? "none" : sprite.path); });
}

void Image::setSpritePath(const std::string& path) {
  sprite_.path = path;
  traceIf(engine(), [&] { return "sprite " + gameObject().path() + " " + (path.empty() ? "none" : path); });
}

void TextBase::setText(const std::string& text) {
  if (!fits(text))
    throw FieldError("a text of " + std::to_string(text.size()) + " bytes; at most " +
                     std::to_string(kMaxTextBytes) + " fit");
  text_ = text;
  traceIf(engine(), [&] { return "text " + gameObject().path() + " " + escapeNewlines(text); });
}

void Slider::setValue(float v) {
  // NaN must go first, as clamp would let it through.
  if (std::isnan(v)) v = minValue;
  // std::clamp needs its low bound first, so a reversed range is put in order here.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  value_ = v;
}

}  // namespace sw
