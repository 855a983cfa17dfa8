#pragma once
// Pressing and releasing a UI button the way a finger or its key does (engine/input.cpp).
namespace sw {

class Button;
class Component;
class Engine;

bool shownComponent(const Component& c);  // enabled, on an active object
void pressButton(Engine& engine, Button& button);
// Releases BUTTON; a release while it is still shown is also a click.
void releaseButton(Engine& engine, Button& button);

}  // namespace sw
