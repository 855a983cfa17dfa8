// Probe: a development component for engine tests and samples. It logs its callbacks and
// offers operations that reach every engine service, so a command script can show them.
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/reflection.h"
#include "engine/script.h"

namespace sw {

// Callbacks report through note, which can also raise an error; the public operations each pass on
// to one engine service, mostly with a log line to show the result. Scenes and scripts reach the
// fields and operations by the names registered below the class.
class Probe : public Script {
 public:
  std::string label = "probe";
  bool logCallbacks = true;
  bool logStay = false;
  std::string failIn;  // a callback name: raise an engine error there, after logging it
  int loadOnTap = -1;  // build index to load when tapped
  float delay = 0;     // for Invoke
  std::string prefKey = "Stage";
  ObjectRef other;
  List<int> numbers;
  List<ObjectRef> objects;

  void onCreate() override { note("create"); }
  void onStart() override { note("start"); }
  void onUpdate() override {
    // Updates come too often to log each time, so this one stays silent unless it is the place
    // chosen to fail; onFixedStep does the same.
    if (failIn == "update") note("update");
  }
  void onFixedStep() override {
    if (failIn == "fixedStep") note("fixedStep");
  }
  void onContactEnter(TriggerArea& a) override { note("enter " + a.gameObject().path()); }
  void onContactStay(TriggerArea& a) override {
    // With logStay off note is not called at all, so failIn = "stay" has an effect only when
    // logStay is on.
    if (logStay) note("stay " + a.gameObject().path());
  }
  void onContactLeave(TriggerArea& a) override { note("leave " + a.gameObject().path()); }
  void onTap() override {
    note("tap");
    // Zero is a valid build index, which is why "none" is -1 and the test is >= 0.
    if (loadOnTap >= 0) loadScene(loadOnTap);
  }
  void onDrag() override { note("drag"); }
  void onRelease() override { note("release"); }

  void Log(const std::string& text) { log(label + " " + text); }
  void Fail(const std::string& cause) { raise(cause); }
  void SetTimeScale(float scale) { setTimeScale(scale); }
  void SavePref(int value) { setPrefInt(prefKey, value); }
  void LoadScene(int index) {
    // The log line follows the call, so it appears only if loadScene returned.
    loadScene(index);
    log(label + " asked for scene " + std::to_string(index));
  }
  void Show(ObjectRef target) { target->SetActive(true); }
  void Hide(ObjectRef target) { target->SetActive(false); }
  void HideOther() { other->SetActive(false); }
  void ReadNumber(int index) { log(label + " number " + std::to_string(numbers[index])); }
  // The wait comes from the delay field, not from an argument, so the field must be set before
  // this is called.
  void Later(const std::string& operation) { invoke(operation, delay); }
  void Ping() { log(label + " ping"); }
  void Random(int range) { log(label + " random " + std::to_string(randomRange(0, range))); }
  void Count(int steps) { startRoutine(counting(steps)); }
  void WaitThenLog(float seconds) { startRoutine(waiting(seconds)); }

 private:
  void note(const std::string& what) {
    if (logCallbacks) log(label + " " + what);
    // failIn is matched against the start of the text, because some texts go on with a path:
    // "enter" matches "enter Room/Door". A short value can match several, as "sta" does both
    // "start" and "stay". An empty one would match everything, hence the first test. The error is
    // raised even when logCallbacks is off.
    if (!failIn.empty() && what.rfind(failIn, 0) == 0) raise(label + " fails in " + failIn);
  }
  // counting(3) logs step 1, 2 and 3 with a frame between them, then waits one more frame before
  // it ends; zero or less logs nothing. The parameter is taken by value so that the coroutine
  // keeps its own copy across the waits; a reference could outlive the caller's variable.
  Routine counting(int steps) {
    for (int i = 1; i <= steps; ++i) {
      log(label + " step " + std::to_string(i));
      co_await NextFrame{};
    }
  }
  Routine waiting(float seconds) {
    log(label + " waits");
    co_await WaitSeconds{seconds};
    log(label + " waited");
  }
};

// Being a namespace-scope object, this registers the class as the program starts, with no call
// from elsewhere. The quoted names are what data and scripts use: a C++ member can be renamed
// freely, but changing its string breaks whatever uses the old name.
const Registration probeRegistration = ComponentClass<Probe>("Probe")
                                           .field("label", &Probe::label)
                                           .field("logCallbacks", &Probe::logCallbacks)
                                           .field("logStay", &Probe::logStay)
                                           .field("failIn", &Probe::failIn)
                                           .field("loadOnTap", &Probe::loadOnTap)
                                           .field("delay", &Probe::delay)
                                           .field("prefKey", &Probe::prefKey)
                                           .field("other", &Probe::other)
                                           .field("numbers", &Probe::numbers)
                                           .field("objects", &Probe::objects)
                                           .op("Log", &Probe::Log)
                                           .op("Fail", &Probe::Fail)
                                           .op("SetTimeScale", &Probe::SetTimeScale)
                                           .op("SavePref", &Probe::SavePref)
                                           .op("LoadScene", &Probe::LoadScene)
                                           .op("Show", &Probe::Show)
                                           .op("Hide", &Probe::Hide)
                                           .op("HideOther", &Probe::HideOther)
                                           .op("ReadNumber", &Probe::ReadNumber)
                                           .op("Later", &Probe::Later)
                                           .op("Ping", &Probe::Ping)
                                           .op("Random", &Probe::Random)
                                           .op("Count", &Probe::Count)
                                           .op("WaitThenLog", &Probe::WaitThenLog);

}  // namespace sw
