// Pointer input: world taps go to the topmost active object with an enabled trigger area,
// drags follow every frame while down and release on the up; UI buttons get press, release
// and click; scripts can ask whether the pointer is over a UI element.
#include <gtest/gtest.h>

#include "engine/reflection.h"
#include "engine/script.h"
#include "tests/unit/engine_fixture.h"

namespace sw {
namespace {

using test::EngineFixture;
using Lines = std::vector<std::string>;

// Logs its taps with what the engine says about UI under the pointer.
class TapWitness : public Script {
 public:
  std::string label = "w";
  void onTap() override { log(label + " tap" + (pointerOverUI() ? " over UI" : "")); }
  void onDrag() override { log(label + " drag"); }
  void onRelease() override { log(label + " release"); }
  void Say(const std::string& text) { log(label + " " + text); }
};

const Registration tapWitnessRegistration =
    ComponentClass<TapWitness>("TapWitness").field("label", &TapWitness::label).op("Say", &TapWitness::Say);

std::string thing(const std::string& name, const std::string& extra, const std::string& components = "") {
  return R"({ "name": ")" + name + R"(", )" + extra +
         R"( "components": [ { "type": "TriggerArea", "size": [2, 2] }, )" + components +
         R"({ "type": "TapWitness", "label": ")" + name + R"(" } ] })";
}

void tapAt(EngineFixture& f, Vec3 world) {
  f.engine().input().pointerMove(f.engine().worldToScreen(world));
  f.engine().input().pointerDown();
  f.engine().input().pointerUp();
  f.frames(1);
}

struct TapCase {
  const char* name;
  std::string objects;  // all overlap at the origin
  const char* tapped;   // label of the one that gets the tap, or "" for none
};

class Taps : public testing::TestWithParam<TapCase> {};

TEST_P(Taps, GoToTheTopmostShownObject) {
  const TapCase& c = GetParam();
  EngineFixture f;
  f.loadOrFail(
      R"({ "objects": [ { "name": "Camera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] }, )" +
      c.objects + " ] }");
  f.frames(1);
  f.take();
  tapAt(f, {0.5f, 0.5f, 0});
  Lines lines = f.take();
  Lines taps;
  for (auto& l : lines)
    if (l.find(" tap") != std::string::npos) taps.push_back(l);
  if (std::string(c.tapped).empty()) {
    EXPECT_TRUE(taps.empty()) << testing::PrintToString(lines);
  } else {
    EXPECT_EQ(taps, (Lines{"2 log " + std::string(c.tapped) + " tap"}));
  }
}

const TapCase kTaps[] = {
    {"LaterInSceneOrderOnTop", thing("First", "") + ", " + thing("Second", ""), "Second"},
    {"HigherSortingOrderOnTop",
     thing("Front", "", R"({ "type": "SpriteRenderer", "order": 5 }, )") + ", " + thing("Back", ""), "Front"},
    {"NearerToTheCameraOnTop",
     thing("Near", R"("position": [0, 0, -1],)") + ", " +
         thing("Far", "", R"({ "type": "SpriteRenderer", "order": 9 }, )"),
     "Near"},
    {"InactiveIsSkipped", thing("Below", "") + ", " + thing("Hidden", R"("active": false,)"), "Below"},
    {"InactiveParentHidesTheChild",
     thing("Below", "") + R"(, { "name": "Box", "active": false, "children": [ )" + thing("Inside", "") +
         " ] }",
     "Below"},
    {"DisabledAreaIsSkipped",
     thing("Below", "") +
         R"(, { "name": "Off", "components": [ { "type": "TriggerArea", "size": [2, 2], "enabled": false },
        { "type": "TapWitness", "label": "Off" } ] })",
     "Below"},
    {"OutsideTheBoxNothing",
     R"({ "name": "Away", "position": [5, 0], "components": [ { "type": "TriggerArea" },
        { "type": "TapWitness", "label": "Away" } ] })",
     ""},
    {"ObjectWithoutAreaIsNotTapped",
     R"({ "name": "Bare", "components": [ { "type": "TapWitness", "label": "Bare" } ] })", ""},
};

INSTANTIATE_TEST_SUITE_P(Engine, Taps, testing::ValuesIn(kTaps),
                         [](const testing::TestParamInfo<TapCase>& info) {
                           return std::string(info.param.name);
                         });

const char* kStage = R"({ "objects": [
  { "name": "Camera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
  { "name": "Item", "components": [ { "type": "TriggerArea", "size": [2, 2] }, { "type": "TapWitness", "label": "item" } ] },
  { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Button", "components": [ { "type": "Rect", "pos": [0, 0], "size": [200, 100] }, { "type": "Image" },
          { "type": "Button",
            "onPress": [ { "target": "@Item", "call": "TapWitness.Say", "arg": "button press" } ],
            "onRelease": [ { "target": "@Item", "call": "TapWitness.Say", "arg": "button release" } ],
            "onClick": [ { "target": "@Item", "call": "TapWitness.Say", "arg": "button click" } ] } ] },
      { "name": "Glass", "components": [ { "type": "Rect", "pos": [0, -400], "size": [200, 100] },
          { "type": "Image", "raycastTarget": false } ] },
      { "name": "Volume", "components": [ { "type": "Rect", "pos": [0, -80], "size": [200, 40] },
          { "type": "Slider" } ] } ] } ] })";

TEST(Pointer, ButtonAndWorldBothGetTheDownAndTheScriptCanAskAboutUI) {
  EngineFixture f;
  f.loadOrFail(kStage);
  f.frames(1);
  f.take();
  // The button sits over the item: the button is pressed and the item is tapped as well.
  f.engine().input().pointerMove({360, 640});
  f.engine().input().pointerDown();
  f.frames(2);
  f.engine().input().pointerUp();
  f.frames(1);
  Lines expected = {"2 log item button press", "2 log item tap over UI",    "2 log item drag",
                    "3 log item drag",         "4 log item button release", "4 log item button click",
                    "4 log item release"};
  EXPECT_EQ(f.take(), expected);
}

TEST(Pointer, ReleasedAwayFromTheButtonIsNoClick) {
  EngineFixture f;
  f.loadOrFail(kStage);
  f.frames(1);
  f.take();
  f.engine().input().pointerMove({360, 640});
  f.engine().input().pointerDown();
  f.engine().input().pointerMove({20, 20});
  f.engine().input().pointerUp();
  f.frames(1);
  EXPECT_EQ(f.take(), (Lines{"2 log item button press", "2 log item tap over UI", "2 log item button release",
                             "2 log item release"}));
}

TEST(Pointer, OverUIOnlyForShownElementsThatCatchThePointer) {
  EngineFixture f;
  f.loadOrFail(kStage);
  Engine& e = f.engine();
  auto overAt = [&](Vec2 p) {
    e.input().pointerMove(p);
    f.frames(1);
    return e.pointerOverUI();
  };
  EXPECT_TRUE(overAt({360, 640}));
  EXPECT_FALSE(overAt({360, 1040})) << "an image that lets the pointer through";
  EXPECT_FALSE(overAt({20, 20}));
  EXPECT_TRUE(overAt({360, 720})) << "a slider";
  f.object("UI/Button").SetActive(false);
  EXPECT_FALSE(overAt({360, 640}));
  f.object("UI/Volume").component<Slider>().setEnabled(false);
  EXPECT_FALSE(overAt({360, 720})) << "a disabled slider";
}

TEST(Pointer, AWorldTapUnderASliderIsOverUI) {
  EngineFixture f;
  f.loadOrFail(kStage);
  f.frames(1);
  f.take();
  // The slider lies over the item's lower edge, just below the button.
  f.engine().input().pointerMove({360, 720});
  f.engine().input().pointerDown();
  f.engine().input().pointerUp();
  f.frames(1);
  EXPECT_EQ(f.take(), (Lines{"2 log item tap over UI", "2 log item release"}));
}

TEST(Pointer, DeactivatedWhileDraggedGetsNoDragOrRelease) {
  EngineFixture f;
  f.loadOrFail(kStage);
  f.object("UI").SetActive(false);
  f.frames(1);
  f.take();
  f.engine().input().pointerMove({360, 640});
  f.engine().input().pointerDown();
  f.frames(1);
  f.object("Item").SetActive(false);
  f.frames(1);
  f.engine().input().pointerUp();
  f.frames(1);
  EXPECT_EQ(f.take(), (Lines{"2 log item tap", "2 log item drag", "2 active Item false"}));
}

const char* kKeyStage = R"({ "objects": [
  { "name": "Camera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
  { "name": "Item", "components": [ { "type": "TapWitness", "label": "item" } ] },
  { "name": "UI", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Walk", "components": [ { "type": "Rect", "pos": [-200, -500], "size": [100, 100] },
          { "type": "Button", "key": "right",
            "onPress": [ { "target": "@Item", "call": "TapWitness.Say", "arg": "walk press" } ],
            "onRelease": [ { "target": "@Item", "call": "TapWitness.Say", "arg": "walk release" } ] } ] },
      { "name": "Switch", "components": [ { "type": "Rect", "pos": [200, -500], "size": [100, 100] },
          { "type": "Button", "key": "tab",
            "onRelease": [ { "target": "@Item", "call": "TapWitness.Say", "arg": "switch release" } ],
            "onClick": [ { "target": "@Item", "call": "TapWitness.Say", "arg": "switch click" } ] } ] } ] } ] })";

// A key pressed and let go while another is held leaves the first one's button held until its
// own key comes up (walking while switching character must end when the walk key does).
TEST(Keys, EachHeldKeyReleasesItsOwnButton) {
  EngineFixture f;
  f.loadOrFail(kKeyStage);
  f.frames(1);
  f.take();
  f.engine().input().key("right", true);
  f.frames(1);
  f.engine().input().key("tab", true);
  f.engine().input().key("tab", false);
  f.frames(1);
  f.engine().input().key("right", false);
  f.frames(1);
  EXPECT_EQ(f.take(), (Lines{"2 log item walk press", "3 log item switch release", "3 log item switch click",
                             "4 log item walk release"}));
}

// Fingers on a touch screen: each pointer has its own press. The walk button held by one finger
// stays held while a second finger taps another button and lifts; only the first finger's lift
// releases it.
TEST(Fingers, EachPointerHoldsItsOwnButton) {
  EngineFixture f;
  f.loadOrFail(kKeyStage);
  f.frames(1);
  f.take();
  Input& input = f.engine().input();
  input.pointerMove({160, 1140}, 0);
  input.pointerDown(0);
  f.frames(1);
  input.pointerMove({560, 1140}, 1);
  input.pointerDown(1);
  input.pointerUp(1);
  f.frames(1);
  EXPECT_TRUE(input.pointerIsDown()) << "the first finger is still down";
  input.pointerUp(0);
  f.frames(1);
  EXPECT_FALSE(input.pointerIsDown());
  EXPECT_EQ(f.take(), (Lines{"2 log item walk press", "3 log item switch release", "3 log item switch click",
                             "4 log item walk release"}));
}

// Two fingers on one button: it is let go with the last of them.
TEST(Fingers, AButtonHeldByTwoIsReleasedByTheLast) {
  EngineFixture f;
  f.loadOrFail(kKeyStage);
  f.frames(1);
  f.take();
  Input& input = f.engine().input();
  input.pointerMove({160, 1140}, 0);
  input.pointerMove({170, 1150}, 1);
  input.pointerDown(0);
  input.pointerDown(1);
  f.frames(1);
  input.pointerUp(0);
  f.frames(1);
  EXPECT_TRUE(f.object("UI/Walk").component<Button>().pressed);
  input.pointerUp(1);
  f.frames(1);
  EXPECT_FALSE(f.object("UI/Walk").component<Button>().pressed);
  EXPECT_EQ(f.take(), (Lines{"2 log item walk press", "2 log item walk press", "4 log item walk release"}));
}

// A second finger taps the world while the first drags an object: each gets its own tap, drag
// and release, and the scripts see the finger of the callback as the pointer.
TEST(Fingers, EachPointerDragsItsOwnObject) {
  EngineFixture f;
  f.loadOrFail(R"({ "objects": [
    { "name": "Camera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
    )" + thing("left", R"("position": [-2, 0],)") +
               ",\n" + thing("right", R"("position": [2, 0],)") + "] }");
  f.frames(1);
  f.take();
  Engine& e = f.engine();
  e.input().pointerMove(e.worldToScreen({-2, 0, 0}), 0);
  e.input().pointerDown(0);
  f.frames(1);
  e.input().pointerMove(e.worldToScreen({2, 0, 0}), 1);
  e.input().pointerDown(1);
  f.frames(1);
  EXPECT_NEAR(e.screenToWorld(e.input().pointer()).x, 2, 1e-3) << "the last finger handled";
  e.input().pointerUp(1);
  f.frames(1);
  e.input().pointerUp(0);
  f.frames(1);
  EXPECT_EQ(f.take(),
            (Lines{"2 log left tap", "2 log left drag", "3 log right tap", "3 log left drag",
                   "3 log right drag", "4 log right release", "4 log left drag", "5 log left release"}));
}

TEST(Fingers, PointersOutsideTheRangeAreIgnored) {
  EngineFixture f;
  f.loadOrFail(kKeyStage);
  f.frames(1);
  f.take();
  Input& input = f.engine().input();
  for (int id : {-1, Input::kMaxPointers}) {
    input.pointerMove({160, 1140}, id);
    input.pointerDown(id);
  }
  f.frames(1);
  EXPECT_FALSE(input.pointerIsDown());
  EXPECT_TRUE(f.take().empty());
}

}  // namespace
}  // namespace sw
