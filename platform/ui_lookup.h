#pragma once
// What a front end asks of the UI under the pointer and the keyboard, free of SDL so that the
// desktop window and the page share it; and the frame-time clamp both loops use.
namespace sw {

class Engine;
class GameObject;
class InputField;
class Slider;

// The longest frame time given to the engine: after a stall the game slows down for a moment
// instead of moving everything a long way in one step.
inline constexpr double kMaxFrameSeconds = 1.0 / 15.0;
double clampFrameSeconds(double seconds);

// The topmost shown slider under a view point, or null.
Slider* sliderAt(Engine& engine, float x, float y);
// The input field that has the keyboard, or null.
InputField* focusedField(Engine& engine);
// Moves the slider to the view's x, as a drag of its handle does (through the engine's input,
// which records it).
void dragSliderTo(Engine& engine, Slider& slider, float x);
// Whether the images on OBJECT show pressed: a button on it or above it (up to its canvas) is
// held down.
bool pressedAt(const GameObject& object);
// Whether a component is enabled on an active object.
bool shownComponent(const class Component& c);

}  // namespace sw
