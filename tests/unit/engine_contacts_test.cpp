// Trigger contacts: which pairs touch (the Body2D and ancestor rules), and the enter / stay /
// leave sequence through separation, deactivation and disabling.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/contacts.h"
#include "tests/unit/engine_fixture.h"

namespace sw {
namespace {

using test::EngineFixture;
using Lines = std::vector<std::string>;

// Builds small scenes from JSON text and watches the contacts between their trigger areas in two
// ways. Scenes with Probe components, whose JSON this helper writes, run frame by frame and are
// read back from the trace as enter, stay and leave lines. The others ask the scene's contact
// search directly and hold it against allPairsOverlaps(). Trace tests call take() before the
// action under test, because it empties the record and so drops the lines of the start-up.
std::string probe(const std::string& label) {
  return R"({ "type": "Probe", "label": ")" + label + R"(", "logStay": true })";
}

struct PairCase {
  const char* name;
  const char* scene;  // objects A and B (B may sit below A), overlapping
  // True stands for exactly one contact in the whole scene, so a scene in the table must not let a
  // second pair overlap.
  bool touch;
};

class ContactPairs : public testing::TestWithParam<PairCase> {};

TEST_P(ContactPairs, FollowTheBodyAndAncestorRules) {
  const PairCase& c = GetParam();
  EngineFixture f;
  f.loadOrFail(c.scene);
  // Three frames of 1/60 s make 0.05 s, room for two physics steps of 0.02 s; a single frame would
  // be shorter than one step.
  f.frames(3);
  size_t contacts = f.engine().scene()->contacts().contactCount();
  EXPECT_EQ(contacts, c.touch ? 1u : 0u);
  // The search and the plain all-pairs search agree.
  EXPECT_EQ(f.engine().scene()->contacts().allPairsOverlaps().size(), contacts);
}

// An area without a size is 1 by 1 around its object, so two of them meet at a distance of 1 and
// are apart at 1.01. Scale 2.2 gives a half width of 1.1, which with the other's 0.5 just reaches
// 1.6. The offset of 3 puts A's box at 2.5 to 3.5, around B's 2.9 to 3.1; without it A would end
// at 0.5.
const PairCase kPairs[] = {
    {"NoBodyNoContact", R"({ "objects": [
        { "name": "A", "components": [ { "type": "TriggerArea" } ] },
        { "name": "B", "components": [ { "type": "TriggerArea" } ] } ] })",
     false},
    {"BodyOnOneSide", R"({ "objects": [
        { "name": "A", "components": [ { "type": "TriggerArea" }, { "type": "Body2D" } ] },
        { "name": "B", "components": [ { "type": "TriggerArea" } ] } ] })",
     true},
    {"KinematicBodyCountsToo", R"({ "objects": [
        { "name": "A", "components": [ { "type": "TriggerArea" } ] },
        { "name": "B", "components": [ { "type": "TriggerArea" }, { "type": "Body2D", "kinematic": true } ] } ] })",
     true},
    {"BodyOnAnAncestor", R"({ "objects": [
        { "name": "Rig", "components": [ { "type": "Body2D" } ], "children": [
            { "name": "A", "components": [ { "type": "TriggerArea" } ] } ] },
        { "name": "B", "components": [ { "type": "TriggerArea" } ] } ] })",
     true},
    {"BodyOnADescendantDoesNotCount", R"({ "objects": [
        { "name": "A", "components": [ { "type": "TriggerArea" } ], "children": [
            { "name": "Foot", "position": [50, 0], "components": [ { "type": "Body2D" } ] } ] },
        { "name": "B", "components": [ { "type": "TriggerArea" } ] } ] })",
     false},
    {"ParentAndChildNeverTouch", R"({ "objects": [
        { "name": "A", "components": [ { "type": "TriggerArea" }, { "type": "Body2D" } ], "children": [
            { "name": "B", "components": [ { "type": "TriggerArea" } ] } ] } ] })",
     false},
    {"GrandparentAndGrandchildNeverTouch", R"({ "objects": [
        { "name": "A", "components": [ { "type": "TriggerArea" }, { "type": "Body2D" } ], "children": [
            { "name": "Mid", "children": [ { "name": "B", "components": [ { "type": "TriggerArea" } ] } ] } ] } ] })",
     false},
    {"SiblingsUnderABodyTouch", R"({ "objects": [
        { "name": "Rig", "components": [ { "type": "Body2D" } ], "children": [
            { "name": "A", "components": [ { "type": "TriggerArea" } ] },
            { "name": "B", "components": [ { "type": "TriggerArea" } ] } ] } ] })",
     true},
    {"EdgesThatMeetTouch", R"({ "objects": [
        { "name": "A", "components": [ { "type": "TriggerArea" }, { "type": "Body2D" } ] },
        { "name": "B", "position": [1, 0], "components": [ { "type": "TriggerArea" } ] } ] })",
     true},
    {"ApartNoContact", R"({ "objects": [
        { "name": "A", "components": [ { "type": "TriggerArea" }, { "type": "Body2D" } ] },
        { "name": "B", "position": [1.01, 0], "components": [ { "type": "TriggerArea" } ] } ] })",
     false},
    {"ScaleGrowsTheBox", R"({ "objects": [
        { "name": "A", "scale": [2.2, 1], "components": [ { "type": "TriggerArea" }, { "type": "Body2D" } ] },
        { "name": "B", "position": [1.6, 0], "components": [ { "type": "TriggerArea" } ] } ] })",
     true},
    {"OffsetMovesTheBox", R"({ "objects": [
        { "name": "A", "components": [ { "type": "TriggerArea", "offset": [3, 0] }, { "type": "Body2D" } ] },
        { "name": "B", "position": [3, 0], "components": [ { "type": "TriggerArea", "size": [0.2, 0.2] } ] } ] })",
     true},
    {"DisabledAreaNoContact", R"({ "objects": [
        { "name": "A", "components": [ { "type": "TriggerArea", "enabled": false }, { "type": "Body2D" } ] },
        { "name": "B", "components": [ { "type": "TriggerArea" } ] } ] })",
     false},
    {"InactiveObjectNoContact", R"({ "objects": [
        { "name": "A", "components": [ { "type": "TriggerArea" }, { "type": "Body2D" } ] },
        { "name": "Off", "active": false, "children": [ { "name": "B", "components": [ { "type": "TriggerArea" } ] } ] } ] })",
     false},
};

INSTANTIATE_TEST_SUITE_P(Engine, ContactPairs, testing::ValuesIn(kPairs),
                         [](const testing::TestParamInfo<PairCase>& info) {
                           // The name becomes part of the test's name, so it must be unique in the
                           // table and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

// Walker (with a body) and a note; steps of 0.02 s so that every frame is one physics step.
std::string walkerAndNote() {
  // The walker starts with its box at -5.5 to -4.5, well clear of the note's -0.5 to 0.5, so
  // nothing touches until a test moves it. One body is enough for the pair, and the walker, listed
  // first, is also reported first.
  return R"({ "objects": [
    { "name": "Walker", "position": [-5, 0], "components": [ { "type": "TriggerArea" }, { "type": "Body2D" }, )" +
         probe("walker") + R"( ] },
    { "name": "Note", "components": [ { "type": "TriggerArea" }, )" +
         probe("note") + R"( ] } ] })";
}

TEST(Contacts, EnterStayAndLeaveFollowTheOverlap) {
  EngineFixture f;
  f.loadOrFail(walkerAndNote());
  f.frames(1, 0.02);
  f.take();
  // Moves made between frames are seen by the next frame's step: this one gives the enter in frame
  // 2, and the move to 5 gives the leave in frame 5.
  f.object("Walker").setPosition({0, 0, 0});
  f.frames(3, 0.02);
  f.object("Walker").setPosition({5, 0, 0});
  f.frames(2, 0.02);
  // Three frames of overlap give one enter and two stays, as the step that enters does not report
  // a stay too. Frame 6 adds no line: a leave is told once.
  Lines expected = {"2 log walker enter Note", "2 log note enter Walker", "3 log walker stay Note",
                    "3 log note stay Walker",  "4 log walker stay Note",  "4 log note stay Walker",
                    "5 log walker leave Note", "5 log note leave Walker"};
  EXPECT_EQ(f.take(), expected);
}

TEST(Contacts, StayComesOncePerPhysicsStepNotPerFrame) {
  EngineFixture f;
  // Only the note has a probe, so each step of the contact writes one line and the number of lines
  // is the number of steps.
  f.loadOrFail(R"({ "objects": [
    { "name": "Walker", "components": [ { "type": "TriggerArea" }, { "type": "Body2D" } ] },
    { "name": "Note", "components": [ { "type": "TriggerArea" }, )" +
               probe("note") + R"( ] } ] })");
  f.frames(1, 0.02);  // enter
  f.take();
  f.frames(10, 0.01);  // 0.1 s: five steps
  EXPECT_EQ(f.take().size(), 5u);
  // At half speed 10 frames of 0.02 s are 0.1 s of game time, again five steps; steps counted in
  // real time would be ten.
  f.engine().setTimeScale(0.5f);
  f.take();
  f.frames(10, 0.02);  // 0.1 s of game time: five steps
  EXPECT_EQ(f.take().size(), 5u);
}

TEST(Contacts, DeactivationLeavesOnlyTheSideStillActive) {
  EngineFixture f;
  f.loadOrFail(walkerAndNote());
  // Set before the first frame, so the enter and the first stay fall into the two frames that
  // take() then drops.
  f.object("Walker").setPosition({0, 0, 0});
  f.frames(2, 0.02);
  f.take();
  f.object("Note").SetActive(false);
  f.frames(2, 0.02);
  f.object("Note").SetActive(true);
  f.frames(1, 0.02);
  // A switch made between frames carries the number of the frame just finished. The note, inactive
  // by frame 3, is not told of the leave; frame 4 is silent, and switching it back on starts a
  // fresh contact with an enter on both sides.
  Lines expected = {"2 active Note false", "3 log walker leave Note", "4 active Note true",
                    "5 log walker enter Note", "5 log note enter Walker"};
  EXPECT_EQ(f.take(), expected);
}

TEST(Contacts, DeactivatingAnAncestorEndsTheContactToo) {
  EngineFixture f;
  f.loadOrFail(R"({ "objects": [
    { "name": "Rig", "components": [ { "type": "Body2D" } ], "children": [
        { "name": "Walker", "components": [ { "type": "TriggerArea" }, )" +
               probe("walker") + R"( ] } ] },
    { "name": "Note", "components": [ { "type": "TriggerArea" }, )" +
               probe("note") + R"( ] } ] })");
  f.frames(2, 0.02);
  f.take();
  f.object("Rig").SetActive(false);
  f.frames(1, 0.02);
  // Only the rig was switched, so only it has an active line, yet the walker below it is out of
  // the contact and hears nothing. The note's line names the walker by its full path.
  EXPECT_EQ(f.take(), (Lines{"2 active Rig false", "3 log note leave Rig/Walker"}));
}

TEST(Contacts, DisablingAnAreaLeavesOnBothSidesAndNoTapOrContactFollows) {
  EngineFixture f;
  f.loadOrFail(walkerAndNote());
  f.object("Walker").setPosition({0, 0, 0});
  f.frames(2, 0.02);
  f.take();
  // Here only the area goes off and the object stays active, so the note still gets its own leave,
  // unlike after SetActive(false).
  f.object("Note").component<TriggerArea>().setEnabled(false);
  f.frames(2, 0.02);
  f.object("Note").component<TriggerArea>().setEnabled(true);
  f.frames(1, 0.02);
  Lines expected = {"2 enabled Note TriggerArea false", "3 log walker leave Note", "3 log note leave Walker",
                    "4 enabled Note TriggerArea true",  "5 log walker enter Note", "5 log note enter Walker"};
  EXPECT_EQ(f.take(), expected);
}

TEST(Contacts, ADisabledScriptGetsNoContactButItsNeighboursDo) {
  EngineFixture f;
  f.loadOrFail(R"({ "objects": [
    { "name": "Walker", "components": [ { "type": "TriggerArea" }, { "type": "Body2D" }, )" +
               probe("one") + ", " + probe("two") + R"( ] },
    { "name": "Note", "components": [ { "type": "TriggerArea" } ] } ] })");
  f.take();
  // Index 2 is the probe "one", after the area and the body; adding a component before it in the
  // scene text would shift the index. It is switched off before the first frame, so it gets
  // neither start nor enter.
  f.object("Walker").components()[2]->setEnabled(false);
  f.frames(1, 0.02);
  EXPECT_EQ(f.take(), (Lines{"0 enabled Walker Probe false", "1 log two start", "1 log two enter Note"}));
}

TEST(Contacts, AnAreaThrownOutOfTheWorldTouchesNothing) {
  EngineFixture f;
  f.loadOrFail(walkerAndNote());
  f.object("Walker").setPosition({0, 0, 0});
  f.frames(1, 0.02);
  f.take();
  // A comparison with NaN is false, so an overlap test written the other way round, as "not
  // apart", would keep this contact for good. The expected result is an ordinary leave on both
  // sides, and silence in the frame after.
  f.object("Walker").setPosition({std::nanf(""), 0, 0});  // a script divided by zero
  f.frames(2, 0.02);
  EXPECT_EQ(f.take(), (Lines{"2 log walker leave Note", "2 log note leave Walker"}));
}

TEST(Contacts, MovingCrowdMatchesTheAllPairsSearch) {
  // Many areas moving about: the search must find exactly the pairs of the plain search.
  std::string objects = R"({ "name": "Rig", "components": [ { "type": "Body2D" } ], "children": [)";
  // Ten columns and six rows, one apart. Boxes 1.3 wide overlap their side neighbours by 0.3,
  // while a height of 0.7 leaves a gap between rows. All of them count as having a body through
  // the rig.
  for (int i = 0; i < 60; ++i)
    objects += std::string(i ? "," : "") + R"({ "name": "M)" + std::to_string(i) + R"(", "position": [)" +
               std::to_string(i % 10) + ", " + std::to_string(i / 10) +
               R"(], "components": [ { "type": "TriggerArea", "size": [1.3, 0.7] } ] })";
  objects += "] }";
  // These have no body, so they may touch the M areas but never each other. The integer division
  // comes before the factor: number 13 stands at 0.9, 1.1.
  for (int i = 0; i < 60; ++i)
    objects += R"(, { "name": "S)" + std::to_string(i) + R"(", "position": [)" +
               std::to_string(i % 12 * 0.9) + ", " + std::to_string(i / 12 * 1.1) +
               R"(], "components": [ { "type": "TriggerArea", "size": [0.5, 0.9] } ] })";
  EngineFixture f;
  f.loadOrFail(R"({ "objects": [ )" + objects + " ] }");
  Scene& scene = *f.engine().scene();
  for (int step = 0; step < 40; ++step) {
    // A third of the M areas move in each step, so the search has to cope with moved and resting
    // areas side by side.
    for (int i = step % 3; i < 60; i += 3) {
      GameObject& m = f.object("Rig/M" + std::to_string(i));
      Vec3 p = m.localPosition();
      // Shifts add up from step to step and reach 0.74 sideways and 0.29 up or down. In step 1, M4
      // moves by (5 % 5 - 2) * 0.37 = -0.74 and keeps its height.
      m.setLocalPosition({p.x + ((i + step) % 5 - 2) * 0.37f, p.y + ((i * step) % 3 - 1) * 0.29f, 0});
    }
    // It stays off for the remaining steps, so its pairs must vanish from both searches.
    if (step == 20) f.object("S7").SetActive(false);
    std::vector<std::pair<TriggerArea*, TriggerArea*>> swept;
    // Calling step() directly, without frames, hands the events to the test. Enter and stay
    // together are the pairs that touch now; a leave tells of a pair that no longer does.
    for (const ContactEvent& e : scene.contacts().step())
      if (e.kind != ContactEvent::Leave) swept.emplace_back(e.a, e.b);
    // Comparing the vectors also fixes the order of the pairs and which area comes first in each,
    // not just the set of them.
    ASSERT_EQ(swept, scene.contacts().allPairsOverlaps()) << "step " << step;
    if (step == 0) {
      // Keeps the comparison from passing on two empty lists.
      ASSERT_GT(swept.size(), 20u);
    }
  }
}

TEST(Contacts, JumpsSwitchesAndGiantsMatchTheAllPairsSearch) {
  // What a grid can get wrong: areas leaving its edge by far (and coming back), areas switched
  // off and on, one area wider than the whole stage, and boxes that only touch at an edge.
  std::string objects = R"({ "name": "Floor", "position": [0, -1], "components": [
      { "type": "TriggerArea", "size": [400, 0.5] } ] })";
  // Boxes 1 wide stand 1 apart, so neighbours meet exactly at an edge. Each has its own body,
  // which also serves its contact with the bodiless floor.
  for (int i = 0; i < 40; ++i)
    objects += R"(, { "name": "M)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) +
               R"(, 0], "components": [ { "type": "Body2D" }, { "type": "TriggerArea", "size": [1, 1] } ] })";
  EngineFixture f;
  f.loadOrFail(R"({ "objects": [ )" + objects + " ] }");
  Scene& scene = *f.engine().scene();
  for (int step = 0; step < 60; ++step) {
    for (int i = step % 4; i < 40; i += 4) {
      GameObject& m = f.object("M" + std::to_string(i));
      // Zero in steps 0 to 9, 1e7 in steps 10 to 19, and so on in turns.
      const float far = (step / 10) % 2 ? 1e7f : 0.f;  // out past the edge and back, in turns
      // The factor i % 3 leaves every third area near the origin and sends the others to about 1e7
      // or 2e7. In step 10, M10 goes to 10000010 while M6 stays at 6. The height runs through -1,
      // 0 and 1, which takes areas down to the floor and off it again.
      m.setLocalPosition(
          {static_cast<float>(i) + far * static_cast<float>(i % 3), static_cast<float>(step % 3) - 1, 0});
    }
    f.object("M" + std::to_string(step % 40)).component<TriggerArea>().setEnabled(step % 2 == 0);
    std::vector<std::pair<TriggerArea*, TriggerArea*>> found;
    for (const ContactEvent& e : scene.contacts().step())
      if (e.kind != ContactEvent::Leave) found.emplace_back(e.a, e.b);
    ASSERT_EQ(found, scene.contacts().allPairsOverlaps()) << "step " << step;
    if (step == 0) {
      ASSERT_GT(found.size(), 40u);  // neighbours touch at their edges, and all touch the floor
    }
  }
}

}  // namespace
}  // namespace sw
