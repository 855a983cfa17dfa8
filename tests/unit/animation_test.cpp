// Animation controllers: transitions, key-framed tracks, animation events, trigger
// consumption and the errors of bad controller assets.
#include <gtest/gtest.h>

#include <functional>

#include "app/checker.h"
#include "engine/animation_player.h"
#include "engine/reflection.h"
#include "tests/unit/engine_fixture.h"

namespace sw {
namespace {

using test::EngineFixture;

// A hero with an animator, a child hit area (off), a face sprite and a probe that logs.
const char* kHeroScene = R"({ "objects": [
  { "name": "Hero", "components": [
      { "type": "Animator", "controller": "anim/test.json" },
      { "type": "Body2D" },
      { "type": "Probe", "label": "hero", "logCallbacks": false, "numbers": [7] } ],
    "children": [
      { "name": "Hit", "active": false, "position": [1, 0], "components": [ { "type": "TriggerArea" } ] },
      { "name": "Face", "components": [ { "type": "SpriteRenderer", "sprite": "face/calm.svg" } ] } ] },
  { "name": "Target", "position": [1, 0], "components": [
      { "type": "TriggerArea", "size": [0.5, 0.5] },
      { "type": "Probe", "label": "target" } ] } ] })";

// Both arguments are the insides of JSON lists, with their own commas between entries. No "start"
// is written, so the controller begins in the first state listed, which is A for kThreeStates.
std::string controller(const std::string& states, const std::string& transitions) {
  return R"({ "states": [)" + states + R"(], "transitions": [)" + transitions + "] }";
}

// Three states of half a second each, A looping.
const char* kThreeStates = R"({ "name": "A", "length": 0.5, "loop": true }, { "name": "B", "length": 0.5 },
                              { "name": "C", "length": 0.5 })";

// One row of the transition table. The play function gets a freshly loaded hero whose controller
// is in state A, and does everything that happens before the checks.
struct TransitionCase {
  const char* name;
  const char* transitions;
  std::function<void(EngineFixture&, Animator&)> play;  // sets parameters and runs frames
  const char* state;                                    // the state at the end
  std::vector<std::string> stillSet;                    // triggers left set at the end
};

class Transitions : public testing::TestWithParam<TransitionCase> {};

// Only the triggers go, other and die are looked at, so a new case must use these names for its
// leftovers to be checked. One that is not in stillSet must have been consumed or reset, which
// catches a trigger left behind as well as one lost.
TEST_P(Transitions, EndInTheExpectedState) {
  const TransitionCase& c = GetParam();
  EngineFixture f;
  f.writeAsset("anim/test.json", controller(kThreeStates, c.transitions));
  f.loadOrFail(kHeroScene);
  Animator& animator = f.animator("Hero");
  c.play(f, animator);
  EXPECT_EQ(animator.stateName(), c.state);
  for (const char* trigger : {"go", "other", "die"}) {
    bool expected = std::find(c.stillSet.begin(), c.stillSet.end(), trigger) != c.stillSet.end();
    EXPECT_EQ(animator.isTriggerSet(trigger), expected) << trigger;
  }
}

const TransitionCase kTransitionCases[] = {
    {"TriggerMovesAndIsConsumed",
     R"({ "from": "A", "to": "B", "trigger": "go" })",
     [](EngineFixture& f, Animator& a) {
       a.SetTrigger("go");
       f.frames(1);
     },
     "B",
     {}},
    {"TriggerWithoutTransitionStaysSet",
     R"({ "from": "B", "to": "C", "trigger": "go" })",
     [](EngineFixture& f, Animator& a) {
       // The only transition that takes go leaves from B, and the hero stays in A. Ten frames show
       // that an unused trigger does not run out.
       a.SetTrigger("go");
       f.frames(10);
     },
     "A",
     {"go"}},
    {"TriggerWaitsForTheStateThatTakesIt",
     R"({ "from": "A", "to": "B", "bool": "walk" }, { "from": "B", "to": "C", "trigger": "go" })",
     [](EngineFixture& f, Animator& a) {
       // The trigger is set while A has no use for it. Once walk is true, the first of the last
       // two frames moves A to B and the second lets B spend the waiting trigger to reach C.
       a.SetTrigger("go");
       f.frames(5);
       a.SetBool("walk", true);
       f.frames(2);
     },
     "C",
     {}},
    {"ResetTriggerCancels",
     R"({ "from": "A", "to": "B", "trigger": "go" })",
     [](EngineFixture& f, Animator& a) {
       // No frame runs between the two calls, so the transition never sees the trigger.
       a.SetTrigger("go");
       a.ResetTrigger("go");
       f.frames(3);
     },
     "A",
     {}},
    {"BoolTrueEnters",
     R"({ "from": "A", "to": "B", "bool": "walk" })",
     [](EngineFixture& f, Animator& a) {
       a.SetBool("walk", true);
       f.frames(1);
     },
     "B",
     {}},
    {"BoolFalseLeaves",
     R"({ "from": "A", "to": "B", "bool": "walk" }, { "from": "B", "to": "A", "bool": "walk", "value": false })",
     [](EngineFixture& f, Animator& a) {
       // The second of these frames is spent in B with walk still true, where the way back must
       // not open. It asks for the value false, which comes only with the next SetBool.
       a.SetBool("walk", true);
       f.frames(2);
       a.SetBool("walk", false);
       f.frames(1);
     },
     "A",
     {}},
    {"AllBoolsMustHold",
     R"({ "from": "A", "to": "B", "bools": { "walk": true, "up": false } })",
     [](EngineFixture& f, Animator& a) {
       // The transition wants walk true and up false. With both true only half of the condition
       // holds, so A is kept.
       a.SetBool("walk", true);
       a.SetBool("up", true);
       f.frames(3);
     },
     "A",
     {}},
    {"ExitTimeNotYetReached",
     R"({ "from": "B", "to": "C", "exitTime": 1 }, { "from": "A", "to": "B", "trigger": "go" })",
     [](EngineFixture& f, Animator& a) {
       a.SetTrigger("go");
       f.frames(1 + 29);  // enters B; after 29 more frames B has not played its 0.5 s
     },
     "B",
     {}},
    {"ExitTimeReached",
     R"({ "from": "B", "to": "C", "exitTime": 1 }, { "from": "A", "to": "B", "trigger": "go" })",
     [](EngineFixture& f, Animator& a) {
       // One frame more than the case before. The frame that enters B already counts 1/60 s, so
       // B's time reaches its 0.5 s length in frame 30, and the exit is taken in frame 31.
       a.SetTrigger("go");
       f.frames(1 + 30);
     },
     "C",
     {}},
    {"TriggerWithExitTimeIsKeptUntilBoth",
     R"({ "from": "A", "to": "B", "trigger": "go", "exitTime": 1 })",
     [](EngineFixture& f, Animator& a) {
       // Ten frames are about 0.17 s of A's 0.5 s, so the exit time is not met. The trigger must
       // not be spent while the other condition still fails.
       a.SetTrigger("go");
       f.frames(10);
     },
     "A",
     {"go"}},
    {"AnyStateFromEveryState",
     R"({ "from": "A", "to": "B", "trigger": "go" }, { "from": "*", "to": "C", "trigger": "die" })",
     [](EngineFixture& f, Animator& a) {
       // B has no transition of its own here, so reaching C shows that the "*" entry also applies
       // outside the starting state.
       a.SetTrigger("go");
       f.frames(1);
       a.SetTrigger("die");
       f.frames(1);
     },
     "C",
     {}},
    {"AnyStateDoesNotReenterItsTarget",
     R"({ "from": "*", "to": "C", "trigger": "die" })",
     [](EngineFixture& f, Animator& a) {
       // The first die enters C and is consumed. The second finds C already current, and a "*"
       // transition without toSelf does not enter its own target again, so that trigger stays set.
       a.SetTrigger("die");
       f.frames(1);
       a.SetTrigger("die");
       f.frames(1);
     },
     "C",
     {"die"}},
    {"AnyStateGoesBeforeTheStatesOwn",
     R"({ "from": "A", "to": "B", "trigger": "go" }, { "from": "*", "to": "C", "trigger": "go" })",
     [](EngineFixture& f, Animator& a) {
       // Both transitions accept go from A. The "*" one wins although it stands second in the
       // file, so file order does not decide between the two kinds.
       a.SetTrigger("go");
       f.frames(1);
     },
     "C",
     {}},
    {"OneTransitionAFrame",
     R"({ "from": "A", "to": "B", "trigger": "go" }, { "from": "B", "to": "C", "trigger": "other" })",
     [](EngineFixture& f, Animator& a) {
       // Both steps of the path A to B to C are ready at once. A single frame takes only the
       // first, and other stays set for a later frame.
       a.SetTrigger("go");
       a.SetTrigger("other");
       f.frames(1);
     },
     "B",
     {"other"}},
    {"FirstMatchingTransitionInFileOrder",
     R"({ "from": "A", "to": "C", "trigger": "go" }, { "from": "A", "to": "B", "trigger": "other" })",
     [](EngineFixture& f, Animator& a) {
       // The triggers are set in the opposite order to the transitions, which shows that the order
       // of the file decides and not the order of the calls. The losing trigger is kept.
       a.SetTrigger("other");
       a.SetTrigger("go");
       f.frames(1);
     },
     "C",
     {"other"}},
    {"InactiveAnimatorHoldsItsTrigger",
     R"({ "from": "A", "to": "B", "trigger": "go" })",
     [](EngineFixture& f, Animator& a) {
       // Setting a trigger on an inactive object is accepted, but its transitions do not run, so
       // three frames later it is neither lost nor spent.
       a.gameObject().SetActive(false);
       a.SetTrigger("go");
       f.frames(3);
     },
     "A",
     {"go"}},
};

INSTANTIATE_TEST_SUITE_P(Animation, Transitions, testing::ValuesIn(kTransitionCases),
                         [](const testing::TestParamInfo<TransitionCase>& info) {
                           // GoogleTest makes this part of the test's name, so each case name must
                           // be unique in its table and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST(AnimationTransitions, ToSelfRestartsTheState) {
  EngineFixture f;
  f.writeAsset("anim/test.json",
               controller(kThreeStates, R"({ "from": "*", "to": "A", "trigger": "go", "toSelf": true })"));
  f.loadOrFail(kHeroScene);
  Animator& a = f.animator("Hero");
  // Ten frames bring A to about 0.17 s, well away from zero, so that a restart can be told from a
  // clip that just ran on.
  f.frames(10);
  a.SetTrigger("go");
  f.frames(1);
  // The frame that restarts the state also advances it, hence one frame's time and not zero.
  // Without a restart it would be 11/60 s.
  EXPECT_NEAR(a.player()->stateTime(), 1.0 / 60.0, 1e-6);
  EXPECT_FALSE(a.isTriggerSet("go"));
}

// A strike: the hit area goes on and off, the face changes, an event ends it.
const char* kStrike = R"({ "start": "Idle", "states": [
  { "name": "Idle" },
  { "name": "Strike", "length": 0.4, "tracks": [
      { "target": "Hit", "property": "active", "keys": [[0, false], [0.1, true], [0.3, false]] },
      { "target": "Hit", "property": "enabled", "keys": [[0, true], [0.2, false]] },
      { "target": "Face", "property": "sprite", "keys": [[0, "face/angry.svg"], [0.35, "face/calm.svg"]] } ],
    "events": [ { "time": 0.4, "call": "Probe.Log", "arg": "strike over" } ] } ],
  "transitions": [ { "from": "Idle", "to": "Strike", "trigger": "is_Right_Atk" },
                   { "from": "Strike", "to": "Idle", "exitTime": 1 } ] })";

TEST(AnimationTracks, StrikeSwitchesTheChildAreaAndTheContactFollows) {
  EngineFixture f;
  f.writeAsset("anim/test.json", kStrike);
  f.loadOrFail(kHeroScene);
  f.frames(1);
  // Drops what the load and the first frame logged, so that the exact list below holds the strike
  // alone. The frame count goes on, which is why the trigger is logged in frame 1.
  f.take();
  f.animator("Hero").SetTrigger("is_Right_Atk");
  f.frames(30);  // half a second: the whole strike and the way back to Idle
  auto lines = f.take();
  // Strike is entered in frame 2 with 1/60 s on its clock, so a key at time t shows in frame 1 +
  // 60t: 0.2 s gives frame 13 and 0.35 s frame 22. The keys at 0 for active and enabled leave no
  // lines, since they set what already holds. The contact ends once, when the area is disabled,
  // and switching the object off in frame 19 adds no second leave.
  std::vector<std::string> expected = {
      "1 trigger Hero is_Right_Atk",
      "2 sprite Hero/Face face/angry.svg",
      "7 active Hero/Hit true",       // 6 frames in: 0.1 s
      "8 log target enter Hero/Hit",  // the next physics step sees it
      "13 enabled Hero/Hit TriggerArea false",
      "14 log target leave Hero/Hit",
      "19 active Hero/Hit false",
      "22 sprite Hero/Face face/calm.svg",
      "25 log hero strike over",  // then back to Idle in frame 26
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(f.animator("Hero").stateName(), "Idle");
}

TEST(AnimationTracks, NumbersAreInterpolatedAndHeldAtTheEnds) {
  EngineFixture f;
  f.writeAsset("anim/test.json", R"({ "states": [ { "name": "Move", "length": 1, "tracks": [
      { "property": "position", "keys": [[0.5, [-1, 0]], [1, [1, 4]]] },
      { "property": "rotation", "keys": [[0, 0], [1, 90]] },
      { "property": "scale", "keys": [[0, [1, 1]], [1, [3, 1]]] },
      { "target": "Face", "property": "color", "keys": [[0, [1, 0, 0]], [1, [0, 0, 1, 0.5]]] },
      { "target": "Face", "property": "alpha", "keys": [[0, 1], [0.5, 0]] } ] } ] })");
  f.loadOrFail(kHeroScene);
  GameObject& hero = f.object("Hero");
  SpriteRenderer& face = f.object("Hero/Face").component<SpriteRenderer>();
  f.frames(15, 0.025);  // 0.375 s: before the first position key
  // Before its first key a track holds that key's value, so the hero is already at -1 and not at
  // the scene's position. Nothing is interpolated here, so exact equality is right.
  EXPECT_EQ(hero.localPosition(), (Vec3{-1, 0, 0}));
  // For the position this is halfway between the keys at 0.5 s and 1 s, giving x = 0 and y = 2.
  // The tracks keyed from 0 to 1 are three quarters through: 0.75 * 90 = 67.5 degrees and 1 + 0.75
  // * 2 = 2.5 in scale.
  f.frames(15, 0.025);  // 0.75 s
  EXPECT_NEAR(hero.localPosition().x, 0, 1e-5);
  EXPECT_NEAR(hero.localPosition().y, 2, 1e-5);
  EXPECT_NEAR(hero.localRotation(), 67.5, 1e-4);
  EXPECT_NEAR(hero.localScale().x, 2.5, 1e-5);
  EXPECT_NEAR(face.color.r, 0.25, 1e-5);
  EXPECT_NEAR(face.color.b, 0.75, 1e-5);
  EXPECT_EQ(face.color.a, 0);  // the alpha track is held at its last key and written after the colour
  f.frames(40, 0.025);         // past the end: the last values stay
  EXPECT_NEAR(hero.localPosition().x, 1, 1e-5);
  EXPECT_NEAR(hero.localPosition().y, 4, 1e-5);
  EXPECT_NEAR(hero.localRotation(), 90, 1e-4);
}

TEST(AnimationTracks, AFieldTrackWritesAScriptsFloat) {
  EngineFixture f;
  f.writeAsset("anim/test.json", R"({ "states": [ { "name": "Fade", "length": 1, "tracks": [
      { "property": "field", "field": "Probe.delay", "keys": [[0, 0], [1, 2]] } ] } ] })");
  f.loadOrFail(kHeroScene);
  // Halfway between the keys 0 and 2, so the field should hold 1.
  f.frames(20, 0.025);  // 0.5 s
  // The value is read back through the type registry as text, so the test needs no access to the
  // script's own class.
  const FieldInfo* delay = TypeRegistry::instance().find("Probe")->field("delay");
  std::string written;
  // If no Probe were found, the text would stay empty and the check below would fail.
  for (auto& c : f.object("Hero").components())
    if (c->typeName() == "Probe") written = delay->write(*c);
  EXPECT_EQ(written, "1");
}

TEST(AnimationTracks, AFinishedClipNoLongerWritesItsValues) {
  EngineFixture f;
  f.writeAsset("anim/test.json", R"({ "states": [ { "name": "Open", "length": 0.1, "tracks": [
      { "property": "position", "keys": [[0, [0, 0]], [0.1, [1, 0]]] } ] } ] })");
  f.loadOrFail(kHeroScene);
  // About 0.17 s, past the clip's 0.1 s, so its last key has been written before the hero is moved
  // by hand.
  f.frames(10);
  f.object("Hero").setLocalPosition({5, 5, 0});  // a script moves it afterwards
  // The state is still Open, but its clip is over. If it went on holding its last key, these
  // frames would pull the hero back to x = 1.
  f.frames(3);
  EXPECT_EQ(f.object("Hero").localPosition(), (Vec3{5, 5, 0}));
}

TEST(AnimationTracks, LoopingClipWraps) {
  EngineFixture f;
  f.writeAsset("anim/test.json", R"({ "states": [ { "name": "Blink", "length": 0.2, "loop": true, "tracks": [
      { "target": "Face", "property": "sprite", "keys": [[0, "face/open.svg"], [0.1, "face/shut.svg"]] } ] } ] })");
  f.loadOrFail(kHeroScene);
  // Frame n stands at n/60 s, so the sprite shuts at frame 6 and opens again at frame 12, where
  // the time equals the length and counts as the start of the next cycle. Frame 24 opens the third
  // cycle in the same way.
  f.frames(24);  // 0.4 s: two cycles
  std::vector<std::string> sprites;
  // Other lines, such as those of the probes, are left out, so only changes of sprite are
  // compared.
  for (auto& line : f.take())
    if (line.find(" sprite ") != std::string::npos) sprites.push_back(line);
  EXPECT_EQ(sprites, (std::vector<std::string>{
                         "1 sprite Hero/Face face/open.svg", "6 sprite Hero/Face face/shut.svg",
                         "12 sprite Hero/Face face/open.svg", "18 sprite Hero/Face face/shut.svg",
                         "24 sprite Hero/Face face/open.svg"}));
}

TEST(AnimationEvents, FireAtEntryOncePerLoopAndWithTheirArgument) {
  EngineFixture f;
  f.writeAsset("anim/test.json", R"({ "states": [ { "name": "Tick", "length": 0.5, "loop": true, "events": [
      { "time": 0, "call": "Probe.Log", "arg": "zero" },
      { "time": 0.25, "call": "Probe.ReadNumber" } ] } ] })");
  f.loadOrFail(kHeroScene);
  f.take();
  // The event at 0 fires in frame 1, on entry, and again in frame 30, when the 0.5 s clip wraps.
  // The one at 0.25 s fires in frames 15 and 45. A frame 60 would begin the third loop and add
  // another "zero".
  f.frames(59);  // just short of two loops
  // The 7 comes from the numbers given to the hero's probe in kHeroScene. The target's probe logs
  // its own start in frame 1, ahead of the event on entry.
  std::vector<std::string> expected = {"1 log target start", "1 log hero zero", "15 log hero number 7",
                                       "30 log hero zero", "45 log hero number 7"};
  EXPECT_EQ(f.take(), expected);
}

TEST(AnimationEvents, AnErrorIsLoggedAndTheNextEventStillRuns) {
  EngineFixture f;
  f.writeAsset("anim/test.json", R"({ "states": [ { "name": "S", "length": 1, "events": [
      { "time": 0.1, "call": "Probe.Fail", "arg": "no pipe" },
      { "time": 0.1, "call": "Probe.Log", "arg": "after" } ] } ] })");
  f.loadOrFail(kHeroScene);
  f.take();
  // Both events lie at 0.1 s, which is reached in frame 6, and they run in the order of the file.
  // The failing one comes first, so the line after it proves that the list was not abandoned.
  f.frames(10);
  std::vector<std::string> expected = {"1 log target start", "6 error Hero Probe.animationEvent: no pipe",
                                       "6 log hero after"};
  EXPECT_EQ(f.take(), expected);
}

TEST(AnimationEvents, ASceneLoadEndsTheFrameAfterTheEvent) {
  EngineFixture f;
  // The second scene is written one level above the assets folder, and the build list below names
  // it beside scene.json.
  std::ofstream(f.assetsDir().parent_path() / "next.json") << R"({ "objects": [ { "name": "Fresh" } ] })";
  f.writeAsset("anim/test.json", R"({ "states": [ { "name": "S", "length": 1, "events": [
      { "time": 0.1, "call": "Probe.LoadScene", "arg": 1 },
      { "time": 0.1, "call": "Probe.Log", "arg": "too late" } ] } ] })");
  f.loadOrFail(kHeroScene);
  // The event's argument 1 is an index into this list, so it means next.json.
  f.engine().setBuildList({"scene.json", "next.json"});
  f.take();
  // Frame 6 reaches both events. The load asked for by the first happens in that same frame and
  // the second is dropped, so "too late" must not appear. The four frames that follow run in the
  // new scene and log nothing.
  f.frames(10);
  std::vector<std::string> expected = {"1 log target start", "6 log hero asked for scene 1", "6 load 1 next"};
  EXPECT_EQ(f.take(), expected);
  EXPECT_EQ(f.engine().currentSceneIndex(), 1);
}

TEST(Animator, KeepsParametersWithoutAController) {
  EngineFixture f;
  f.loadOrFail(R"({ "objects": [ { "name": "Panel", "components": [ { "type": "Animator" } ] } ] })");
  Animator& a = f.animator("Panel");
  // The value is set twice on purpose: only the change is logged, so the list below has a single
  // bool line.
  a.SetBool("open", true);
  a.SetBool("open", true);
  a.SetTrigger("go");
  // With no controller there is no transition to spend the trigger and no state to name, yet both
  // parameters outlast the frames.
  f.frames(2);
  EXPECT_TRUE(a.GetBool("open"));
  EXPECT_TRUE(a.isTriggerSet("go"));
  EXPECT_EQ(a.stateName(), "");
  EXPECT_EQ(f.take(),
            (std::vector<std::string>{"0 load 0 scene", "0 bool Panel open true", "0 trigger Panel go"}));
}

// One row for a controller that must be refused. The message is compared as a prefix, so it can
// stop before details such as a path that differs from run to run.
struct BadAsset {
  const char* name;
  const char* controller;  // null: no file at all
  const char* message;     // how the error begins, after "scene.json: object Hero, component Animator, field
                           // controller: "
};

class BadControllers : public testing::TestWithParam<BadAsset> {};

// The load must give exactly one error and leave no scene behind, so a bad controller never leads
// to a half-loaded scene. The case with a null controller relies on a new fixture having no such
// file.
TEST_P(BadControllers, AreLoadErrorsWithTheirPlace) {
  const BadAsset& c = GetParam();
  EngineFixture f;
  if (c.controller) f.writeAsset("anim/test.json", c.controller);
  // Uses load, which hands back the errors, because here a failed load is the expected result.
  auto errors = f.load(kHeroScene);
  ASSERT_EQ(errors.size(), 1u);
  const std::string start =
      std::string("scene.json: object Hero, component Animator, field controller: ") + c.message;
  EXPECT_EQ(errors[0].substr(0, start.size()), start);
  EXPECT_EQ(f.engine().scene(), nullptr);
}

// The earlier rows are wrong by themselves, whatever object uses them. From MissingChild on, most
// rows are well formed but do not fit the hero of kHeroScene: Face has no TriggerArea, Hit has
// nothing to colour, and Probe's label is not a float. Changing that scene can therefore change
// what these rows test.
const BadAsset kBadAssets[] = {
    {"MissingFile", nullptr, "anim/test.json: no controller file "},
    {"MalformedJson", "{ \"states\": [\n  { \"name\": } ] }", "anim/test.json: malformed JSON at line 2"},
    {"NoStates", R"({ "states": [] })", "anim/test.json: states: a controller needs a list of states"},
    {"UnknownTopKey", R"({ "states": [ { "name": "A" } ], "layers": [] })",
     "anim/test.json: unknown key \"layers\""},
    {"UnnamedState", R"({ "states": [ { "length": 1 } ] })",
     "anim/test.json: state 0: a state needs a \"name\""},
    {"SameStateTwice", R"({ "states": [ { "name": "A" }, { "name": "A" } ] })",
     "anim/test.json: state 1: a second state named \"A\""},
    {"UnknownStart", R"({ "start": "B", "states": [ { "name": "A" } ] })",
     "anim/test.json: start: no state \"B\""},
    {"UnknownProperty",
     R"({ "states": [ { "name": "A", "tracks": [ { "property": "colour", "keys": [[0, 1]] } ] } ] })",
     "anim/test.json: state A, track 0, property: unknown property \"colour\""},
    {"KeysOutOfOrder",
     R"({ "states": [ { "name": "A", "tracks": [ { "property": "rotation", "keys": [[0.5, 1], [0.2, 2]] } ] } ] })",
     "anim/test.json: state A, track 0, key 1: key times must increase"},
    {"WrongValueType",
     R"({ "states": [ { "name": "A", "tracks": [ { "property": "active", "keys": [[0, 1]] } ] } ] })",
     "anim/test.json: state A, track 0, key 0, value: expected true or false"},
    {"VectorTooShort",
     R"({ "states": [ { "name": "A", "tracks": [ { "property": "position", "keys": [[0, [1]]] } ] } ] })",
     "anim/test.json: state A, track 0, key 0, value: expected a list of 2 to 3 numbers"},
    {"SpriteOutsideAssets",
     R"({ "states": [ { "name": "A", "tracks": [ { "property": "sprite", "keys": [[0, "../secret.svg"]] } ] } ] })",
     "anim/test.json: state A, track 0, key 0, value: sprite path \"../secret.svg\" must stay under assets/"},
    {"KeyPastTheLength",
     R"({ "states": [ { "name": "A", "length": 0.5, "tracks": [ { "property": "rotation", "keys": [[1, 0]] } ] } ] })",
     "anim/test.json: state A, length: keys and events must lie within the clip's length"},
    {"LoopWithoutLength", R"({ "states": [ { "name": "A", "loop": true } ] })",
     "anim/test.json: state A: a looping clip needs a length of at least 0.001 s"},
    {"LoopTooShort", R"({ "states": [ { "name": "A", "loop": true, "length": 1e-30 } ] })",
     "anim/test.json: state A: a looping clip needs a length of at least 0.001 s"},
    {"SpeedTooHigh", R"({ "states": [ { "name": "A", "loop": true, "length": 1, "speed": 1e30 } ] })",
     "anim/test.json: state A, speed: at most 1000 times its pace"},
    {"TransitionToNowhere",
     R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "B", "trigger": "t" } ] })",
     "anim/test.json: transition 0, to: no state \"B\""},
    {"TransitionWithoutCondition",
     R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "A" } ] })",
     "anim/test.json: transition 0: a transition needs a trigger, a bool or an exitTime"},
    {"ToSelfOnAStateTransition",
     R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "A", "trigger": "t", "toSelf": true } ] })",
     "anim/test.json: transition 0, toSelf: only transitions from \"*\" take it"},
    {"MissingChild",
     R"({ "states": [ { "name": "A", "tracks": [ { "target": "Arm/Hit", "property": "active", "keys": [[0, true]] } ] } ] })",
     "anim/test.json: state A, track 0: no child \"Arm/Hit\" under Hero"},
    {"EnabledWithoutArea",
     R"({ "states": [ { "name": "A", "tracks": [ { "target": "Face", "property": "enabled", "keys": [[0, true]] } ] } ] })",
     "anim/test.json: state A, track 0: Hero/Face has no TriggerArea"},
    {"ColourWithoutRenderer",
     R"({ "states": [ { "name": "A", "tracks": [ { "target": "Hit", "property": "alpha", "keys": [[0, 1]] } ] } ] })",
     "anim/test.json: state A, track 0: Hero/Hit has no SpriteRenderer, Image or text to colour"},
    {"FieldTrackWithoutField",
     R"({ "states": [ { "name": "A", "tracks": [ { "property": "field", "keys": [[0, 1]] } ] } ] })",
     "anim/test.json: state A, track 0: a field track names its \"field\""},
    {"FieldOnAnotherTrack",
     R"({ "states": [ { "name": "A", "tracks": [ { "property": "alpha", "field": "Probe.delay", "keys": [[0, 1]] } ] } ] })",
     "anim/test.json: state A, track 0, field: only field tracks name a field"},
    {"FieldThatIsNoFloat",
     R"({ "states": [ { "name": "A", "tracks": [ { "property": "field", "field": "Probe.label", "keys": [[0, 1]] } ] } ] })",
     "anim/test.json: state A, track 0: Probe has no float field label"},
    {"FieldOfAScriptNotThere",
     R"({ "states": [ { "name": "A", "tracks": [ { "target": "Face", "property": "field", "field": "Probe.delay", "keys": [[0, 1]] } ] } ] })",
     "anim/test.json: state A, track 0: Hero/Face has no Probe"},
    {"EventWithoutDot", R"({ "states": [ { "name": "A", "events": [ { "time": 0, "call": "Log" } ] } ] })",
     "anim/test.json: state A, event 0, call: expected \"Script.op\""},
    {"EventOnAMissingScript",
     R"({ "states": [ { "name": "A", "events": [ { "time": 0, "call": "Button.Log" } ] } ] })",
     "anim/test.json: state A, event 0: Button has no operation Log"},
    {"EventOnAnUnknownScript",
     R"({ "states": [ { "name": "A", "events": [ { "time": 0, "call": "Nope_Sc.Log" } ] } ] })",
     "anim/test.json: state A, event 0: unknown script Nope_Sc"},
    {"EventScriptNotOnTheObject",
     R"({ "states": [ { "name": "A", "events": [ { "time": 0, "call": "SoundSource.Play" } ] } ] })",
     "anim/test.json: state A, event 0: Hero has no SoundSource"},
};

INSTANTIATE_TEST_SUITE_P(Animation, BadControllers, testing::ValuesIn(kBadAssets),
                         [](const testing::TestParamInfo<BadAsset>& info) {
                           return std::string(info.param.name);
                         });

TEST(AnimationAssets, ControllerPathMustStayUnderAssets) {
  EngineFixture f;
  auto errors = f.load(R"({ "objects": [ { "name": "Hero", "components": [
      { "type": "Animator", "controller": "../anim/test.json" } ] } ] })");
  ASSERT_EQ(errors.size(), 1u);
  // Only the place of the error is checked, and the wording after it is left open. No controller
  // file is written here, since the path alone must be refused.
  EXPECT_NE(errors[0].find("object Hero, component Animator, field controller"), std::string::npos)
      << errors[0];
}

TEST(AnimationAssets, EditedFileIsReadAgain) {
  EngineFixture f;
  f.writeAsset("anim/test.json", R"({ "states": [ { "name": "First" } ] })");
  f.loadOrFail(kHeroScene);
  // The start state is known as soon as the scene has loaded, before any frame has run.
  EXPECT_EQ(f.animator("Hero").stateName(), "First");
  // The same path now holds other content. A controller kept by its path alone would still begin
  // in First after the second load.
  f.writeAsset("anim/test.json", R"({ "states": [ { "name": "Second", "length": 2 } ] })");
  f.loadOrFail(kHeroScene);
  EXPECT_EQ(f.animator("Hero").stateName(), "Second");
}

TEST(AnimationAssets, StageCheckReportsBadAndMissingControllers) {
  EngineFixture f;
  // The scenes folder lies beside the assets folder, and both are passed to the check, which works
  // on files and not on the scene loaded in a fixture.
  const auto scenes = f.assetsDir().parent_path() / "scenes";
  std::filesystem::create_directories(scenes);
  std::ofstream(scenes / "build.json") << R"({ "scenes": ["a.json", "b.json"] })";
  std::ofstream(scenes / "a.json") << kHeroScene;
  std::ofstream(scenes / "b.json") << R"({ "objects": [ { "name": "Fade", "components": [
      { "type": "Animator", "controller": "anim/fade.json" } ] } ] })";
  // This controller can be read but does not fit: the hero has no child called Arm. The file
  // anim/fade.json, which b.json names, is never written, so the two scenes fail in different
  // ways.
  f.writeAsset(
      "anim/test.json",
      R"({ "states": [ { "name": "A", "tracks": [ { "target": "Arm", "property": "active", "keys": [[0, true]] } ] } ] })");
  auto problems = checkStages(scenes, f.assetsDir());
  // One problem for each scene, in the order of the build list. A bad first scene must not keep
  // the second from being checked.
  ASSERT_EQ(problems.size(), 2u) << testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("a.json: object Hero, component Animator, field controller: anim/test.json: "
                             "state A, track 0: no child \"Arm\""),
            std::string::npos)
      << problems[0];
  EXPECT_NE(
      problems[1].find(
          "b.json: object Fade, component Animator, field controller: anim/fade.json: no controller file"),
      std::string::npos)
      << problems[1];
}

}  // namespace
}  // namespace sw

namespace {

// A flicker that reduced flashing cannot calm is reported; marked, slow, or one-way it is not.
TEST(AnimationFlashing, AnUnmarkedQuickSwingIsAFlicker) {
  // Builds a state with a single alpha track from pairs of time and alpha. The place is set by
  // hand because no file is parsed here, and it is the text that a report gives back.
  auto state = [](std::vector<std::pair<float, float>> alphas, bool flashing) {
    sw::AnimationState s;
    s.flashing = flashing;
    sw::AnimationTrack track;
    track.property = sw::TrackProperty::Alpha;
    track.place = "state Lamp, track 0";
    for (auto [time, alpha] : alphas) {
      sw::AnimationKey key;
      key.time = time;
      key.values[0] = alpha;
      track.keys.push_back(key);
    }
    s.tracks.push_back(track);
    return s;
  };
  // Alpha falls from 1 to 0.35 in 0.1 s and is back at 1 after another 0.15 s, a deep swing both
  // ways within a quarter of a second.
  EXPECT_EQ(sw::unmarkedFlicker(state({{0, 1}, {1.2f, 1}, {1.3f, 0.35f}, {1.45f, 1}}, false)),
            "state Lamp, track 0");
  EXPECT_FALSE(sw::unmarkedFlicker(state({{0, 1}, {1.3f, 0.35f}, {1.45f, 1}}, true))) << "marked";
  // The swing is deeper, down to 0.2, but takes 0.6 s to fall and 0.8 s to return.
  EXPECT_FALSE(sw::unmarkedFlicker(state({{0, 1}, {0.6f, 0.2f}, {1.4f, 1}}, false))) << "a slow breath";
  // The rise to 1 is large, but the fall after it is only 0.2, so there is no deep swing in both
  // directions.
  EXPECT_FALSE(sw::unmarkedFlicker(state({{0, 0}, {0.3f, 1}, {0.5f, 0.8f}}, false))) << "a small dip";
  // A fast and complete change, but alpha never comes back, so speed and depth alone do not make a
  // flicker.
  EXPECT_FALSE(sw::unmarkedFlicker(state({{0, 1}, {0.2f, 0}}, false))) << "a fade, one way";
}

}  // namespace
