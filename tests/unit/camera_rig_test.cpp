// Camera rigs: the main camera shows the live rig (the active one activated most recently).
#include <gtest/gtest.h>

#include <string>

#include "engine/components.h"
#include "tests/unit/engine_fixture.h"

namespace {

using sw::test::EngineFixture;

// A plain camera first, then rigs at fixed places, one of them under a switched-off parent.
const char* const kRigs = R"({ "objects": [
  { "name": "Main", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
  { "name": "RigA", "position": [10, 1, -10], "components": [ { "type": "Camera", "rig": true } ] },
  { "name": "RigB", "position": [20, 2, -10], "components": [ { "type": "Camera", "rig": true } ] },
  { "name": "Room", "active": false,
    "children": [ { "name": "RigC", "position": [30, 3, -10], "components": [ { "type": "Camera", "rig": true } ] } ] }
] })";

sw::Vec3 mainCameraPlace(EngineFixture& f) {
  f.frames(1);
  sw::Camera* main = f.engine().scene()->mainCamera();
  EXPECT_NE(main, nullptr);
  return main ? main->gameObject().position() : sw::Vec3{};
}

TEST(CameraRigs, MainCameraShowsTheMostRecentlyActivatedRig) {
  EngineFixture f;
  f.loadOrFail(kRigs);
  // Rigs active since the load rank in scene order; the main camera keeps its own depth.
  sw::Vec3 view = mainCameraPlace(f);
  EXPECT_EQ(f.engine().scene()->mainCamera()->gameObject().name(), "Main");
  EXPECT_FLOAT_EQ(view.x, 10);
  EXPECT_FLOAT_EQ(view.y, 1);
  EXPECT_FLOAT_EQ(view.z, -10);
  // Switching a rig off and on again makes it the live one, although RigA is still active.
  f.object("RigB").SetActive(false);
  f.object("RigB").SetActive(true);
  EXPECT_FLOAT_EQ(mainCameraPlace(f).x, 20);
  // A rig switched on with its parent counts from then on.
  f.object("Room").SetActive(true);
  EXPECT_FLOAT_EQ(mainCameraPlace(f).x, 30);
  // When the live rig goes, the one activated before it is shown again.
  f.object("Room").SetActive(false);
  EXPECT_FLOAT_EQ(mainCameraPlace(f).x, 20);
  f.object("RigB").SetActive(false);
  EXPECT_FLOAT_EQ(mainCameraPlace(f).x, 10);
}

TEST(CameraRigs, WithoutRigsTheMainCameraFollowsItsOwnTarget) {
  EngineFixture f;
  f.loadOrFail(R"({ "objects": [
    { "name": "Main", "components": [ { "type": "Camera", "follow": "@Girl", "followOffset": [0, 2, -10] } ] },
    { "name": "Rig", "active": false, "position": [50, 0, -10], "components": [ { "type": "Camera", "rig": true } ] },
    { "name": "Girl", "position": [3, 0] } ] })");
  sw::Vec3 view = mainCameraPlace(f);
  EXPECT_FLOAT_EQ(view.x, 3);
  EXPECT_FLOAT_EQ(view.y, 2);
}

TEST(CameraRigs, ASceneOfRigsOnlyIsSeenThroughTheLiveRig) {
  EngineFixture f;
  f.loadOrFail(R"({ "objects": [
    { "name": "RigA", "position": [10, 0, -10], "components": [ { "type": "Camera", "rig": true } ] },
    { "name": "RigB", "active": false, "position": [20, 0, -10], "components": [ { "type": "Camera", "rig": true } ] } ] })");
  f.frames(1);
  EXPECT_EQ(f.engine().scene()->mainCamera()->gameObject().name(), "RigA");
  f.object("RigB").SetActive(true);
  f.frames(1);
  EXPECT_EQ(f.engine().scene()->mainCamera()->gameObject().name(), "RigB");
  // Screen points turn into world points through the view that is drawn.
  EXPECT_FLOAT_EQ(f.engine().screenToWorld({360, 640}).x, 20);
}

}  // namespace
