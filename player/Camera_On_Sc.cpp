/*
 * Filters trigger entries by tag, then activates the linked object, which no code here switches
 * off again.
 */
#include "player/Camera_On_Sc.h"

#include "engine/reflection.h"

namespace sw {

void Camera_On_Sc::onContactEnter(TriggerArea& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  obj->SetActive(true);
}

const Registration cameraOnRegistration =
    ComponentClass<Camera_On_Sc>("Camera_On_Sc").field("obj", &Camera_On_Sc::obj);

}  // namespace sw
