// Reflection tables of the built-in components: the fields scene files may set and the
// operations buttons and animation events may call.
#include "engine/animator.h"
#include "engine/components.h"
#include "engine/reflection.h"

namespace sw {

// The quoted names are what data uses and may differ from the members: "size" of a Text sets
// fontSize. Renaming one breaks the scenes, buttons and animations that use it. A field is tied to
// the member itself, while a property goes through its getter and setter, for values whose change
// has to pass through code.
void registerBuiltinTypes(TypeRegistry& registry) {
  // Takes the finished description out of the builder at the end of each chain and hands it to the
  // registry.
  auto add = [&registry](auto&& type) { registry.add(type.take()); };
  add(ComponentClass<TriggerArea>("TriggerArea")
          .field("size", &TriggerArea::size)
          .field("offset", &TriggerArea::offset)
          .property<bool>("enabled", &TriggerArea::enabled, &TriggerArea::setEnabled));
  add(ComponentClass<Body2D>("Body2D").field("kinematic", &Body2D::kinematic));
  // The operations make "Animator.SetTrigger" a valid animation event. SetBool has no entry, so an
  // event that names it is refused when the player binds. The controller property only stores the
  // path; loading and binding are separate steps through setController().
  add(ComponentClass<Animator>("Animator")
          .property<std::string>("controller", &Animator::controllerPath, &Animator::setControllerPath)
          .op("SetTrigger", &Animator::SetTrigger)
          .op("ResetTrigger", &Animator::ResetTrigger));
  // Colour tracks write the color member directly and do not use this entry, so renaming it here
  // affects scene data but not those tracks.
  add(ComponentClass<SpriteRenderer>("SpriteRenderer")
          .property<Sprite>("sprite", &SpriteRenderer::sprite, &SpriteRenderer::setSprite)
          .field("size", &SpriteRenderer::size)
          .field("color", &SpriteRenderer::color)
          .field("order", &SpriteRenderer::order)
          .field("flipX", &SpriteRenderer::flipX)
          .property<bool>("enabled", &SpriteRenderer::enabled, &SpriteRenderer::setEnabled));
  // Play and Stop can be called from buttons and animation events, for example as
  // "SoundSource.Play".
  add(ComponentClass<SoundSource>("SoundSource")
          .field("clip", &SoundSource::clip)
          .field("volume", &SoundSource::volume)
          .field("loop", &SoundSource::loop)
          .field("playOnStart", &SoundSource::playOnStart)
          .field("music", &SoundSource::music)
          .op("Play", &SoundSource::Play)
          .op("Stop", &SoundSource::Stop));
  add(ComponentClass<Camera>("Camera")
          .property<float>("size", &Camera::getSize, &Camera::setSize)
          .field("follow", &Camera::follow)
          .field("followOffset", &Camera::followOffset)
          .field("rig", &Camera::rig));
  // Has nothing to set, but must be registered for its name to be found.
  add(ComponentClass<Canvas>("Canvas"));
  add(ComponentClass<PausePanel>("PausePanel").field("openOnFocusLoss", &PausePanel::openOnFocusLoss));
  add(ComponentClass<Rect>("Rect").field("pos", &Rect::pos).field("size", &Rect::size));
  add(ComponentClass<Image>("Image")
          .property<Sprite>("sprite", &Image::sprite, &Image::setSprite)
          .field("color", &Image::color)
          .field("raycastTarget", &Image::raycastTarget)
          .property<bool>("enabled", &Image::enabled, &Image::setEnabled));
  add(ComponentClass<Text>("Text")
          .property<std::string>("text", &Text::text, &Text::setText)
          .field("size", &Text::fontSize)
          .field("color", &Text::color)
          .field("align", &Text::align));
  // Uses the same four names as Text, so data for one kind of text reads the same for the other.
  add(ComponentClass<TextMesh>("TextMesh")
          .property<std::string>("text", &TextMesh::text, &TextMesh::setText)
          .field("size", &TextMesh::fontSize)
          .field("color", &TextMesh::color)
          .field("align", &TextMesh::align));
  // The limits are plain fields, so setting them does not run setValue(); only "value" does.
  add(ComponentClass<Slider>("Slider")
          .field("min", &Slider::minValue)
          .field("max", &Slider::maxValue)
          .field("wholeNumbers", &Slider::wholeNumbers)
          .field("interactable", &Slider::interactable)
          .property<float>("value", &Slider::value, &Slider::setValue));
  add(ComponentClass<InputField>("InputField")
          .property<std::string>("text", &InputField::text, &InputField::setText)
          .field("size", &InputField::fontSize)
          .field("color", &InputField::color));
  // Offers fields but no operations, so an animation event cannot name a call on a Button.
  add(ComponentClass<Button>("Button")
          .field("onClick", &Button::onClick)
          .field("onPress", &Button::onPress)
          .field("onRelease", &Button::onRelease)
          .field("key", &Button::key)
          .field("focusable", &Button::focusable)
          .field("cancel", &Button::cancel));
}

}  // namespace sw
