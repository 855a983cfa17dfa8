#pragma once
// For the stage checks of any script that plays a numbered sound through the shared managers:
// reports a manager that is missing or cannot play, and a number with no clip in its list.
#include <string>

namespace sw {

class CheckReport;
class GameObject;
class Scene;

// TAG is the manager's tag ("Sound_Manager", "Sound_Manager2", "Sound_Manager3", "Bgm_Manager");
// the problem is placed on USER's COMPONENT and FIELD, the stage data that names the number.
void checkManagerClip(const Scene& scene, CheckReport& report, const std::string& tag, int num,
                      const GameObject& user, const std::string& component, const std::string& field);

}  // namespace sw
