// Script callbacks: creation order and creation at first activation, first frame before
// everything else, an engine error abandoning only its callback, and a scene load ending the
// old scene as soon as the callback that asked for it returns.
#include <gtest/gtest.h>

#include "engine/reflection.h"
#include "engine/script.h"
#include "tests/unit/engine_fixture.h"

namespace sw {
namespace {

using test::EngineFixture;
using Lines = std::vector<std::string>;

// Logs the callbacks it is told to; can fail, load a scene or switch an object in one of them.
class Recorder : public Script {
 public:
  // Starts this script's log lines, so that several recorders in one scene can be told apart in
  // the trace.
  std::string label = "r";
  // Off by default, because updates and fixed steps recur and would fill the lists that tests
  // compare in full. A callback named in failIn, loadIn or showIn is logged in spite of it.
  bool logUpdates = false;
  std::string failIn;  // raise after logging this callback
  std::string loadIn;  // ask for scene 1 in this callback, then log once more
  std::string showIn;  // activate `target` in this callback
  // Has to be set wherever showIn is, since on() dereferences it without looking.
  ObjectRef target;

  // Each callback passes on() its name as the trace shows it, and failIn, loadIn and showIn are
  // compared with that same name.
  void onCreate() override { on("create"); }
  void onStart() override { on("start"); }
  void onUpdate() override { on("update"); }
  void onFixedStep() override { on("fixedStep"); }
  void onContactEnter(TriggerArea&) override { on("contactEnter"); }
  void onTap() override { on("tap"); }
  // Logged as "invoke" and not as "Later", so a case that fails or loads here has to name
  // "invoke".
  void Later() { on("invoke"); }
  // Later is asked for by a string, which the compiler does not check against the method or its
  // registration; rename them together.
  void Schedule() { invoke("Later", 0.05f); }
  void StartRoutine() { startRoutine(routine()); }

 private:
  // The order matters: the line is logged first, so the trace shows that the callback was reached
  // even if it fails; the error comes last, so it cuts off none of the other steps.
  void on(const std::string& callback) {
    // Only an update or a fixed step can be quiet, and only if no setting names it. With failIn
    // "update" and logUpdates off, updates are logged while fixed steps stay out.
    bool quiet = (callback == "update" || callback == "fixedStep") && !logUpdates && failIn != callback &&
                 loadIn != callback && showIn != callback;
    if (!quiet) log(label + " " + callback);
    // Creation of the target's scripts happens inside this call, so their create lines come before
    // whatever the caller logs next.
    if (showIn == callback) target->SetActive(true);
    if (loadIn == callback) {
      // This only files the request. The line logged after it shows that the callback still runs
      // to its end before the old scene goes.
      loadScene(1);
      log(label + " asked for a load");
    }
    if (failIn == callback) raise(label + " broke");
  }
  // The wait comes first, so the log line and a failure belong to the engine's resuming of the
  // routine in a later frame and not to the call of StartRoutine().
  Routine routine() {
    co_await NextFrame{};
    on("routine");
  }
};

// Scene texts can use only what is registered here: a new setting needs its own field line, or the
// loader refuses the text with an unknown field error.
const Registration recorderRegistration = ComponentClass<Recorder>("Recorder")
                                              .field("label", &Recorder::label)
                                              .field("logUpdates", &Recorder::logUpdates)
                                              .field("failIn", &Recorder::failIn)
                                              .field("loadIn", &Recorder::loadIn)
                                              .field("showIn", &Recorder::showIn)
                                              .field("target", &Recorder::target)
                                              .op("Later", &Recorder::Later)
                                              .op("Schedule", &Recorder::Schedule)
                                              .op("StartRoutine", &Recorder::StartRoutine);

// Both arguments are pasted into the JSON as they are, so extra brings its own quotes. With label
// "late" and extra "logUpdates": true the result is { "type": "Recorder", "label": "late",
// "logUpdates": true }.
std::string rec(const std::string& label, const std::string& extra = "") {
  return R"({ "type": "Recorder", "label": ")" + label + "\"" + (extra.empty() ? "" : ", " + extra) + " }";
}

// The order is depth first: an object's scripts in their listed order, then its children, then the
// next root. C is inactive and so gets neither a create nor a start line.
TEST(EngineCreation, RunsInSceneOrderParentsFirstAndEveryCreationBeforeAnyFirstFrame) {
  EngineFixture f;
  f.loadOrFail(R"({ "objects": [
    { "name": "A", "components": [ )" +
               rec("a") + R"( ], "children": [
        { "name": "A1", "components": [ )" +
               rec("a1") + R"( ] },
        { "name": "A2", "components": [ )" +
               rec("a2") + ", " + rec("a2-second") + R"( ],
          "children": [ { "name": "A2a", "components": [ )" +
               rec("a2a") + R"( ] } ] } ] },
    { "name": "B", "components": [ )" +
               rec("b") + R"( ] },
    { "name": "C", "active": false, "components": [ )" +
               rec("c") + R"( ] } ] })");
  // Creation already happened during the load and bears frame 0; the starts wait for this frame
  // and bear 1.
  f.frames(1);
  Lines expected = {"0 load 0 scene",         "0 log a create",   "0 log a1 create",       "0 log a2 create",
                    "0 log a2-second create", "0 log a2a create", "0 log b create",        "1 log a start",
                    "1 log a1 start",         "1 log a2 start",   "1 log a2-second start", "1 log a2a start",
                    "1 log b start"};
  EXPECT_EQ(f.take(), expected);
}

TEST(EngineCreation, HappensAtFirstActivationAndOnlyOnce) {
  EngineFixture f;
  f.loadOrFail(R"({ "objects": [
    { "name": "Door", "active": false, "components": [ )" +
               rec("door") + R"( ], "children": [
        { "name": "Knob", "components": [ )" +
               rec("knob") + R"( ] },
        { "name": "Sign", "active": false, "components": [ )" +
               rec("sign") + R"( ] } ] } ] })");
  f.frames(2);
  // Taking the lines also empties the trace, so the list below begins with the activation. The two
  // frames before it created nothing under the inactive Door.
  f.take();
  // Knob's own flag was on all along, so it is created together with its parent. Both starts wait
  // for the next frame.
  f.object("Door").SetActive(true);
  f.frames(1);
  // Off and on again between two frames: only the two "active" lines may follow, with no second
  // create or start.
  f.object("Door").SetActive(false);
  f.object("Door").SetActive(true);
  f.frames(1);
  Lines expected = {"2 active Door true", "2 log door create",   "2 log knob create", "3 log door start",
                    "3 log knob start",   "3 active Door false", "3 active Door true"};
  EXPECT_EQ(f.take(), expected);
  // Sign is switched off by its own flag, so activating Door passes it by. Its script object can
  // be fetched all the same.
  EXPECT_FALSE(f.object("Door/Sign").component<Recorder>().created());
}

TEST(EngineFirstFrame, ComesBeforeTheFirstFixedStepUpdateAndContact) {
  EngineFixture f;
  // Lamp and Wall both stand at the default position, so their areas overlap as soon as Lamp is on
  // and the contact is due with Lamp's first fixed step.
  f.loadOrFail(R"({ "objects": [
    { "name": "Switch", "components": [ )" +
               rec("switch", R"("showIn": "update", "target": "@Lamp")") + R"( ] },
    { "name": "Lamp", "active": false, "components": [ { "type": "TriggerArea" }, { "type": "Body2D" }, )" +
               rec("lamp", R"("logUpdates": true)") + R"( ] },
    { "name": "Wall", "components": [ { "type": "TriggerArea" } ] } ] })");
  // The third frame shows that start and contactEnter do not come twice. Switch activates Lamp in
  // every update, but only the first call changes anything and leaves an "active" line.
  f.frames(3);
  Lines lines = f.take();
  // The lamp is switched on in the switch's update of frame 1: created at once, its first
  // frame before its first fixed step and contact in frame 2; updates from frame 2 on.
  Lines expected = {"0 load 0 scene",      "0 log switch create",  "1 log switch start",
                    "1 log switch update", "1 active Lamp true",   "1 log lamp create",
                    "2 log lamp start",    "2 log lamp fixedStep", "2 log lamp contactEnter",
                    "2 log switch update", "2 log lamp update",    "3 log lamp fixedStep",
                    "3 log switch update", "3 log lamp update"};
  EXPECT_EQ(lines, expected);
}

struct FailureCase {
  // Used twice: as the value of failIn, and as the name the engine's error line must carry.
  const char* callback;
  const char* trigger;  // how the case makes the callback happen: a runner-like action
};

class EngineErrors : public testing::TestWithParam<FailureCase> {};

// The broken script's callback stops at the error; its other callbacks, and every other
// script's, go on.
TEST_P(EngineErrors, AbandonOnlyTheirCallback) {
  const FailureCase& c = GetParam();
  EngineFixture f;
  // The camera serves the tap case, which turns a world point into a screen point. Other stands
  // 0.5 to the right, near enough to give Broken its contact.
  f.loadOrFail(R"({ "objects": [
    { "name": "Camera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
    { "name": "Broken", "components": [ { "type": "TriggerArea" }, { "type": "Body2D" }, )" +
               rec("broken", std::string(R"("failIn": ")") + c.callback + "\"") + ", " + rec("beside") +
               R"( ] },
    { "name": "Other", "position": [0.5, 0], "components": [ { "type": "TriggerArea" }, )" +
               rec("other") + R"( ] } ] })");
  auto& broken = f.object("Broken").component<Recorder>();
  // The press is made before any frame runs, at x = -0.3, on the side of Broken that faces away
  // from Other.
  if (std::string(c.trigger) == "tap") {
    f.engine().input().pointerMove(f.engine().worldToScreen({-0.3f, 0, 0}));
    f.engine().input().pointerDown();
  }
  // The operation is named as type and operation, in the same form as the "call" of a button
  // binding in a scene file.
  if (std::string(c.trigger) == "invoke")
    f.engine().callOperation(f.object("Broken"), "Recorder.Schedule", nullptr);
  if (std::string(c.trigger) == "routine") broken.StartRoutine();
  f.frames(3);
  Lines lines = f.take();
  // For "tap" this gives "error Broken Recorder.tap: broken broke": the object, the type with the
  // callback, then the text passed to raise().
  const std::string error = "error Broken Recorder." + std::string(c.callback) + ": broken broke";
  // Compares only the end of a line, so the frame number in front does not matter. The size check
  // comes first because the subtraction would wrap round on a line shorter than the tail.
  auto count = [&](const std::string& tail) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0;
    });
  };
  // At least one and not exactly one, since a failing update or fixed step fails again each time
  // it runs.
  EXPECT_GE(count(error), 1) << testing::PrintToString(lines);
  EXPECT_EQ(count("broken not reached"), 0);
  EXPECT_EQ(count("log beside start"), 1) << "the other script on the object goes on";
  EXPECT_EQ(count("log other start"), 1);
  // This covers "create" too: a script whose creation failed still gets its first frame.
  if (std::string(c.callback) != "start") {
    EXPECT_EQ(count("log broken start"), 1);
  }
}

// The trigger is empty where running frames is enough to bring the callback about; the last three
// need a push from the test first.
const FailureCase kFailures[] = {
    {"create", ""},       {"start", ""},  {"update", ""},       {"fixedStep", ""},
    {"contactEnter", ""}, {"tap", "tap"}, {"invoke", "invoke"}, {"routine", "routine"},
};

INSTANTIATE_TEST_SUITE_P(Engine, EngineErrors, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                           // The callback becomes part of the test's name, so it has to be unique
                           // in the table and made of letters and digits.
                           return std::string(info.param.callback);
                         });

// A plain test may share the suite name with the parameterised ones, because those are registered
// as Engine/EngineErrors.
TEST(EngineErrors, ABrokenUpdateRunsAgainNextFrame) {
  EngineFixture f;
  f.loadOrFail(R"({ "objects": [ { "name": "Broken", "components": [ )" +
               rec("broken", R"("failIn": "update")") + R"( ] }, { "name": "Other", "components": [ )" +
               rec("other", R"("logUpdates": true)") + R"( ] } ] })");
  f.take();
  f.frames(2);
  // Frame 1 has no fixed step. In frame 2 only Other logs one, as Broken's failIn names "update"
  // and leaves its fixed steps quiet.
  Lines expected = {"1 log broken start",  "1 log other start",
                    "1 log broken update", "1 error Broken Recorder.update: broken broke",
                    "1 log other update",  "2 log other fixedStep",
                    "2 log broken update", "2 error Broken Recorder.update: broken broke",
                    "2 log other update"};
  EXPECT_EQ(f.take(), expected);
}

class SceneLoads : public testing::TestWithParam<const char*> {};

// Whatever callback asks for a load: that callback finishes, no other callback of the old
// scene runs, the new scene is created at once and has its first frame in the next frame.
TEST_P(SceneLoads, EndTheOldSceneWhenTheCallbackReturns) {
  const std::string callback = GetParam();
  EngineFixture f;
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the engine reads it.
  std::ofstream(f.assetsDir().parent_path() / "next.json")
      << R"({ "objects": [ { "name": "New", "components": [ )" + rec("new") + R"( ] } ] })";
  // Asker is listed before Late, so Late still has its turn to come when the load is asked for.
  // With logUpdates on, any callback it wrongly got would show.
  f.loadOrFail(R"({ "objects": [
    { "name": "Camera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
    { "name": "Asker", "components": [ { "type": "TriggerArea" }, { "type": "Body2D" }, )" +
               rec("asker", R"("loadIn": ")" + callback + "\"") + R"( ] },
    { "name": "Late", "position": [0.5, 0], "components": [ { "type": "TriggerArea" }, )" +
               rec("late", R"("logUpdates": true)") + R"( ] } ] })");
  // loadIn asks for index 1, which is next.json in this list.
  f.engine().setBuildList({"scene.json", "next.json"});
  if (callback == "tap") {
    f.engine().input().pointerMove(f.engine().worldToScreen({-0.3f, 0, 0}));
    f.engine().input().pointerDown();
  }
  if (callback == "invoke") f.engine().callOperation(f.object("Asker"), "Recorder.Schedule", nullptr);
  f.take();
  f.frames(5);
  Lines lines = f.take();
  // Gives the index of the first line with this ending, or -1, so that the checks below can
  // compare positions.
  auto at = [&](const std::string& tail) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].size() >= tail.size() &&
          lines[i].compare(lines[i].size() - tail.size(), tail.size(), tail) == 0)
        return static_cast<int>(i);
    return -1;
  };
  int asked = at("log asker asked for a load");
  int loaded = at("load 1 next");
  ASSERT_GE(asked, 0) << testing::PrintToString(lines);
  // The two lines must be neighbours: nothing of the old scene may come between the end of the
  // callback and the load.
  ASSERT_EQ(loaded, asked + 1) << testing::PrintToString(lines);
  // Makes sure that the two lines read after the load line exist.
  ASSERT_LT(loaded + 2, static_cast<int>(lines.size())) << testing::PrintToString(lines);
  // The text before the first space is the frame number. If the load was asked for in frame 2, the
  // new scene's create must bear 2 and its start 3.
  const std::string frame = lines[asked].substr(0, lines[asked].find(' '));
  EXPECT_EQ(lines[loaded + 1], frame + " log new create");
  EXPECT_EQ(lines[loaded + 2], std::to_string(std::stoi(frame) + 1) + " log new start");
  // Late may have logged before the request, so the search begins after it. The spaces make "late"
  // match only as a whole word, as in "3 log late update".
  for (int i = asked + 1; i < static_cast<int>(lines.size()); ++i)
    EXPECT_EQ(lines[i].find(" late "), std::string::npos) << lines[i];
  EXPECT_EQ(f.engine().currentSceneIndex(), 1);
}

// A request made at creation comes before any frame has run and so has a test of its own below.
INSTANTIATE_TEST_SUITE_P(Engine, SceneLoads,
                         testing::Values("start", "update", "fixedStep", "contactEnter", "tap", "invoke"));

TEST(SceneLoads, AskedAtCreationStartsTheNewSceneBeforeAnyFirstFrame) {
  EngineFixture f;
  std::ofstream(f.assetsDir().parent_path() / "next.json")
      << R"({ "objects": [ { "name": "New", "components": [ )" + rec("new") + R"( ] } ] })";
  f.loadOrFail(R"({ "objects": [ { "name": "Empty" } ] })");
  f.engine().setBuildList({"scene.json", "next.json"});
  // Started by hand under the name "first", so that its load line differs from that of the scene
  // before it.
  auto result = loadSceneText(f.engine(),
                              R"({ "objects": [
    { "name": "Asker", "components": [ )" +
                                  rec("asker", R"("loadIn": "create")") + R"( ] },
    { "name": "Late", "components": [ )" +
                                  rec("late") + R"( ] } ] })",
                              "first.json", 0, "first");
  ASSERT_TRUE(result.scene);
  f.take();
  // Asker's creation files the request in here, and the next call carries it out before any frame
  // runs, which is why the new scene's create still bears frame 0.
  f.engine().startScene(std::move(result.scene));
  f.engine().performPendingLoad();
  f.frames(1);
  // Late has no create line: its turn would come after Asker's, and the request ends the old
  // scene's creation there.
  Lines expected = {"0 load 0 first", "0 log asker create", "0 log asker asked for a load",
                    "0 load 1 next",  "0 log new create",   "1 log new start"};
  EXPECT_EQ(f.take(), expected);
}

}  // namespace
}  // namespace sw
