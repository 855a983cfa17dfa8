#pragma once
// The inventory's rules for `stairwell check`, registered by stage_checks.cpp. Declared here so
// that a test can run them on one scene without the other folders' rules.
namespace sw {

class Engine;
class Scene;
class CheckReport;

// The bar: both slot lists name the four slots, which carry what storing and dragging use.
void checkInventoryBar(Engine& engine, const Scene& scene, CheckReport& report);
// Pickups: an event list, a picture for the item, a view for a look-only item.
void checkInventoryPickups(Engine& engine, const Scene& scene, CheckReport& report);
// Event objects: the targets, animators and switched objects their contact rules use.
void checkEventContacts(Engine& engine, const Scene& scene, CheckReport& report);

}  // namespace sw
