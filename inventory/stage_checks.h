#pragma once
// The inventory's rules for `stairwell check`: the bar (a stage rule), the pickups and the event
// objects' contact rules (class checks, declared with Item_Slot's and Event_Sc's reflection
// tables). A test runs them alone by these rule names.
#include <string>

namespace sw {

class CheckContext;
class Event_Sc;
class GameObject;
class Item_Slot;

namespace inventory_checks {

// The bar: both slot lists name the four slots, which carry what storing and dragging use.
inline const std::string kBarRule = "inventory.bar";
// Pickups: an event list, a picture for the item, a view for a look-only item.
inline const std::string kPickupRule = "inventory.pickups";
// Event objects: the targets, animators and switched objects their contact rules use.
inline const std::string kContactRule = "inventory.event_contacts";

void checkPickup(CheckContext& context, const GameObject& object, const Item_Slot& pickup);
void checkEventContacts(CheckContext& context, const GameObject& object, const Event_Sc& event);

}  // namespace inventory_checks

}  // namespace sw
