#include "player/Camera_Change.h"

#include "engine/reflection.h"

namespace sw {

// Whatever entered: the second character switches the view just as the first one does.
void Camera_Change::onContactEnter(TriggerArea& /*other*/) {
  old_Camera->SetActive(false);
  new_Camera->SetActive(true);
}

const Registration cameraChangeRegistration = ComponentClass<Camera_Change>("Camera_Change")
                                                  .field("old_Camera", &Camera_Change::old_Camera)
                                                  .field("new_Camera", &Camera_Change::new_Camera);

}  // namespace sw
