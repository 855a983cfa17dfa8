#include "flow/Image_Fade_Sc.h"

#include "engine/reflection.h"
#include "engine/scene.h"

namespace sw {

// Written every frame, changed or not: an animation may drive the value at any time.
void Image_Fade_Sc::onUpdate() { gameObject().scene().setSkyFloat("_Value", value); }

const Registration imageFadeRegistration =
    ComponentClass<Image_Fade_Sc>("Image_Fade_Sc").field("value", &Image_Fade_Sc::value);

}  // namespace sw
