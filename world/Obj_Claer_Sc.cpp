/*
 * Only the object tagged Player triggers the switch-off; the linked object goes first, then the
 * object that carries the script.
 */
#include "world/Obj_Claer_Sc.h"

#include "engine/reflection.h"

namespace sw {

void Obj_Claer_Sc::onContactEnter(TriggerArea& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  link_Obj->SetActive(false);
  gameObject().SetActive(false);
}

const Registration objClaerRegistration =
    ComponentClass<Obj_Claer_Sc>("Obj_Claer_Sc").field("link_Obj", &Obj_Claer_Sc::link_Obj);

}  // namespace sw
