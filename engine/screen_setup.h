#pragma once
// The portrait screen set-up that the character, menu and progress scripts ask for when their
// scene starts (through Script).
namespace sw {

class Engine;

// Full screen at the reference 720 x 1280.
void useReferenceScreen(Engine& engine);
// Full screen at the device's width and a 16:9 portrait height (rounded toward zero).
void fitScreenToDeviceWidth(Engine& engine);

}  // namespace sw
