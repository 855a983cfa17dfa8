// Bad scene files: every kind of mistake is a load error that names its place (file, object
// path, component, field), and a scene with an error never starts.
#include <gtest/gtest.h>

#include "tests/unit/engine_fixture.h"

namespace sw {
namespace {

using test::EngineFixture;

struct BadScene {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  // A std::string and not a pointer, because many cases are put together at run time by one() and
  // the row has to own the result.
  std::string text;
  const char* error;  // how the first error begins
};

class BadSceneFiles : public testing::TestWithParam<BadScene> {};

TEST_P(BadSceneFiles, GiveTheirErrorWithItsPlaceAndNeverStart) {
  const BadScene& c = GetParam();
  EngineFixture f;
  auto errors = f.load(c.text);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0].substr(0, std::string(c.error).size()), c.error) << errors[0];
  // One mistake refuses the whole scene; no partly built one is left in the engine.
  EXPECT_EQ(f.engine().scene(), nullptr);
  EXPECT_TRUE(f.take().empty()) << "nothing of a refused scene runs";
}

// The components go on a nested object, so an error has to give the full path Room/Door and not
// just the name. The two Twins serve the case of an ambiguous reference; sharing a name is no
// error until something refers to it.
std::string one(const std::string& components) {
  return R"({ "objects": [ { "name": "Room", "children": [ { "name": "Door", "components": [ )" + components +
         R"( ] } ] }, { "name": "Twin" }, { "name": "Twin" } ] })";
}

const BadScene kBadScenes[] = {
    {"MalformedJson", "{ \"objects\": [\n  { \"name\": \"A\", } ] }",
     "scene.json: malformed JSON at line 2, column"},
    {"DuplicateKey", R"({ "objects": [ { "name": "A", "name": "B" } ] })",
     "scene.json: duplicate key \"name\""},
    {"TooDeep", std::string(80, '[') + std::string(80, ']'), "scene.json: nesting deeper than"},
    {"NotASceneObject", R"([1, 2])", "scene.json: expected {\"objects\": [...]}"},
    {"UnknownTopKey", R"({ "objects": [], "lights": [] })", "scene.json: unknown key \"lights\""},
    {"ObjectWithoutName", R"({ "objects": [ { "tag": "Player" } ] })",
     "scene.json: object 0: an object needs a non-empty \"name\""},
    {"NameWithSlash", R"({ "objects": [ { "name": "A/B" } ] })",
     "scene.json: object A/B: a name cannot hold '/'"},
    {"UnknownObjectKey", R"({ "objects": [ { "name": "A", "colour": 1 } ] })",
     "scene.json: object A: unknown key \"colour\""},
    {"WrongTransformType", R"({ "objects": [ { "name": "A", "position": "left" } ] })",
     "scene.json: object A, position: expected [x, y]"},
    {"ComponentWithoutType", one(R"({ "size": [1, 1] })"),
     "scene.json: object Room/Door: a component needs a \"type\""},
    {"UnknownComponentType", one(R"({ "type": "Rigidbody" })"),
     "scene.json: object Room/Door, component Rigidbody: unknown component type"},
    {"UnknownField", one(R"({ "type": "TriggerArea", "radius": 2 })"),
     "scene.json: object Room/Door, component TriggerArea, field radius: unknown field"},
    {"WrongValueType", one(R"({ "type": "TriggerArea", "enabled": "yes" })"),
     "scene.json: object Room/Door, component TriggerArea, field enabled: expected true or false, got a "
     "string"},
    {"FractionForAnInteger", one(R"({ "type": "SpriteRenderer", "order": 1.5 })"),
     "scene.json: object Room/Door, component SpriteRenderer, field order: expected an integer, got 1.5"},
    {"IntegerOutOfRange", one(R"({ "type": "SpriteRenderer", "order": 3000000000 })"),
     "scene.json: object Room/Door, component SpriteRenderer, field order: integer 3000000000 is outside the "
     "int32 range"},
    {"ReferenceToNoObject", one(R"({ "type": "Camera", "follow": "@Room/Window" })"),
     "scene.json: object Room/Door, component Camera, field follow: @Room/Window names no object"},
    {"ReferenceToSeveral", one(R"({ "type": "Camera", "follow": "@Twin" })"),
     "scene.json: object Room/Door, component Camera, field follow: @Twin names 2 objects"},
    {"ReferenceWithoutAt", one(R"({ "type": "Camera", "follow": "Room" })"),
     "scene.json: object Room/Door, component Camera, field follow: a reference starts with @"},
    {"ReferenceOfTheWrongType", one(R"({ "type": "Probe", "other": 3 })"),
     "scene.json: object Room/Door, component Probe, field other: expected \"@path\" or null, got a number"},
    {"AbsoluteSpritePath", one(R"({ "type": "SpriteRenderer", "sprite": "/etc/passwd" })"),
     "scene.json: object Room/Door, component SpriteRenderer, field sprite: sprite path \"/etc/passwd\" must "
     "stay under assets/"},
    {"SpritePathUpwards", one(R"({ "type": "Image", "sprite": "sprites/../../x.svg" })"),
     "scene.json: object Room/Door, component Image, field sprite: sprite path \"sprites/../../x.svg\" must "
     "stay under assets/"},
    {"ControllerPathUpwards", one(R"({ "type": "Animator", "controller": "../anim.json" })"),
     "scene.json: object Room/Door, component Animator, field controller: path \"../anim.json\" must stay "
     "under assets/"},
    {"ListItemOfTheWrongType", one(R"({ "type": "Probe", "numbers": [1, "two"] })"),
     "scene.json: object Room/Door, component Probe, field numbers: item 1: expected an integer, got a "
     "string"},
    {"BindingToAMissingOperation",
     one(R"({ "type": "Button", "onClick": [ { "target": "@Room", "call": "Probe.Nothing" } ] })"),
     "scene.json: object Room/Door, component Button, field onClick: item 0: call \"Probe.Nothing\": Probe "
     "has no operation Nothing"},
};

// A new row in the table becomes a test by itself, named after its name field.
INSTANTIATE_TEST_SUITE_P(Engine, BadSceneFiles, testing::ValuesIn(kBadScenes),
                         [](const testing::TestParamInfo<BadScene>& info) {
                           return std::string(info.param.name);
                         });

// The two mistakes sit in different components, an unknown field and a number where true or false
// belongs, so the loader has to go on past the first one.
TEST(SceneFiles, EveryErrorOfAFileIsReported) {
  EngineFixture f;
  auto errors =
      f.load(one(R"({ "type": "TriggerArea", "radius": 2 }, { "type": "Body2D", "kinematic": 1 })"));
  // An assertion and not an expectation, because errors[1] is read next. The errors come in file
  // order, which makes the second one Body2D's.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[1].find("component Body2D, field kinematic"), std::string::npos) << errors[1];
}

TEST(SceneFiles, DefaultsAndCommentsAreAccepted) {
  EngineFixture f;
  // The line break in this text is needed: it ends the comment, and without it the object would be
  // part of the comment.
  f.loadOrFail(R"({ "objects": [  // a comment
    { "name": "Plain" } ] })");
  // The file gives this object nothing but a name, so the values below are the defaults that scene
  // files may rely on when they leave a key out.
  GameObject& o = f.object("Plain");
  EXPECT_EQ(o.tag(), "Untagged");
  EXPECT_TRUE(o.activeSelf());
  EXPECT_EQ(o.localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(o.localScale(), (Vec2{1, 1}));
}

// The same kind of change made while the game runs can leave a line, as SetActive does in the
// lifecycle tests. Values read from the file are the starting state and must not look like
// changes.
TEST(SceneFiles, ValuesSetByTheFileAreNotTraced) {
  EngineFixture f;
  f.loadOrFail(R"({ "objects": [ { "name": "Sign", "components": [ { "type": "TextMesh", "text": "EXIT" },
      { "type": "TriggerArea", "enabled": false }, { "type": "SpriteRenderer", "sprite": "a.svg" } ] } ] })");
  // The whole trace is compared, so a single extra line for the text, the enabled flag or the
  // sprite fails the test.
  EXPECT_EQ(f.take(), (std::vector<std::string>{"0 load 0 scene"}));
}

}  // namespace
}  // namespace sw
