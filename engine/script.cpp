/*
 * Forwards what a script asks for to the engine, its device or input, or to the scene and its
 * scheduler, and returns their answers unchanged. Delayed calls and routines are both placed on
 * the scene's scheduler with the engine's scaled time, so they run on one clock. The methods here
 * store nothing in the script itself.
 */
#include "engine/script.h"

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/screen_setup.h"

namespace sw {

ObjectRef Script::findWithTag(const std::string& tag) const { return scene().findWithTag(tag); }
ObjectRef Script::findByName(const std::string& name) const { return scene().findByName(name); }

float Script::deltaTime() const { return engine().deltaTime(); }
float Script::timeScale() const { return engine().timeScale(); }
void Script::setTimeScale(float scale) { engine().setTimeScale(scale); }
int Script::frameCount() const { return engine().frameCount(); }

void Script::invoke(const std::string& operation, float seconds) {
  scene().scheduler().invoke(*this, operation, engine().scaledTime() + seconds);
}

// Passes both the time and the frame number, because a routine can wait for seconds or for a later
// frame. The routine is moved on to the scheduler, which keeps it between steps.
void Script::startRoutine(Routine routine) {
  scene().scheduler().start(*this, std::move(routine), engine().scaledTime(), engine().frameCount());
}

void Script::loadScene(int buildIndex) { engine().requestLoad(buildIndex); }
int Script::currentSceneIndex() const { return engine().currentSceneIndex(); }

void Script::log(const std::string& line) const { engine().log(line); }
void Script::logError(const std::string& line) const { engine().logError(line); }
// Two int arguments pick this overload, with its upper bound left out; two floats pick the next
// one, with its upper bound included. One of each does not compile, as neither overload fits
// better.
int Script::randomRange(int minInclusive, int maxExclusive) const {
  return engine().randomRange(minInclusive, maxExclusive);
}
float Script::randomRange(float minInclusive, float maxInclusive) const {
  return engine().randomRange(minInclusive, maxInclusive);
}
int Script::getPrefInt(const std::string& key) const { return engine().getPrefInt(key); }
bool Script::setPrefInt(const std::string& key, int value) const { return engine().setPrefInt(key, value); }
bool Script::pointerOverUI() const { return engine().pointerOverUI(); }
Vec3 Script::pointerWorldPosition() const { return engine().screenToWorld(engine().input().pointer()); }
bool Script::keyPressed(const std::string& key) const { return engine().input().keyPressed(key); }
bool Script::keyHeld(const std::string& key) const { return engine().input().keyHeld(key); }
const std::vector<int>& Script::stageScenes() const { return engine().stageScenes(); }
bool Script::pointerHeld() const { return engine().input().pointerIsDown(); }
const PlayerSettings& Script::playerSettings() const { return engine().settings(); }
void Script::changeSetting(std::string_view key, int value, bool store) const {
  engine().changeSetting(key, value, store);
}

void Script::keepScreenOn() const { engine().keepScreenOn(); }
void Script::openLink(const std::string& address) const { engine().openLink(address); }
void Script::quit() const { engine().quit(); }
float Script::listenerVolume() const { return engine().listenerVolume(); }
void Script::setListenerVolume(float volume) const { engine().setListenerVolume(volume); }
bool Script::isDevelopmentBuild() const { return engine().device().isDevelopmentBuild(); }
std::filesystem::path Script::saveRecording(std::string& why) const { return engine().saveRecording(why); }
// The sw:: is needed: inside the class the bare name finds this member, which takes no argument,
// and hides the free function.
void Script::useReferenceScreen() const { sw::useReferenceScreen(engine()); }
void Script::fitScreenToDeviceWidth() const { sw::fitScreenToDeviceWidth(engine()); }

}  // namespace sw
