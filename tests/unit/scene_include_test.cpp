// A scene's object list may include a shared file of objects (the panels every stage holds) in
// place. A bad include is a load error that names the scene or the included file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "engine/scene_loader.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a new scenes folder of small include files and an engine that looks them up
// there. Tests hand load() one include entry, which it sets between two plain objects, so the
// order of the roots and the index in an error both show where the include stood.
class SceneInclude : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at once apart. Tests within one process share the
    // name, so TearDown has to empty it between them.
    dir_ = fs::temp_directory_path() / ("stairwell-include-" + std::to_string(::getpid()));
    // This comes before the writes because an ofstream does not create folders, and write() would
    // fail without a word.
    fs::create_directories(dir_ / "common");
    write("common/good.json", R"({"objects": [{"name": "Shared"}]})");
    write("common/broken.json", R"({"objects": [{"name": "Shared", "components": [{"type": "Nope"}]}]})");
    write("common/extra_key.json", R"({"objects": [], "more": []})");
    write("common/nested.json", R"({"objects": [{"include": "common/good.json"}]})");
    write("common/bad_json.json", R"({"objects": [)");
    write("common/area.json",
          R"({"objects": [{"name": "Shared", "components": [{"type": "TriggerArea", "size": [2, 2]}]}]})");
    prefs_ = sw::makeMemoryPreferences();
    sw::EngineSetup setup;
    setup.scenesDir = dir_;
    // The engine's setup gets a bare pointer, so prefs_ must outlive engine_. Members are
    // destroyed in reverse order, which is why prefs_ is declared first.
    setup.prefs = prefs_.get();
    engine_ = std::make_unique<sw::Engine>(setup);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The temporary stream closes at the end of the statement, so the text is in the file before a
  // load reads it.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  // The argument is the entry's whole JSON object, braces included, not a file name. It lands at
  // index 1 counted from zero, hence "object 1" in the expected errors.
  sw::SceneLoadResult load(const std::string& include) {
    return sw::loadSceneText(*engine_,
                             R"({"objects": [{"name": "First"}, )" + include + R"(, {"name": "Last"}]})",
                             "stage.json", 0, "stage");
  }

  fs::path dir_;
  std::unique_ptr<sw::PreferenceStore> prefs_;
  std::unique_ptr<sw::Engine> engine_;
};

TEST_F(SceneInclude, IncludedObjectsTakeThePlaceOfTheirEntry) {
  auto result = load(R"({"include": "common/good.json"})");
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();
  ASSERT_EQ(result.scene->roots().size(), 3u);
  EXPECT_EQ(result.scene->roots()[0]->name(), "First");
  EXPECT_EQ(result.scene->roots()[1]->name(), "Shared");
  EXPECT_EQ(result.scene->roots()[2]->name(), "Last");
}

TEST_F(SceneInclude, SetOverridesTheIncludedValues) {
  auto result =
      load(R"({"include": "common/area.json", "set": {"Shared": {"TriggerArea": {"size": [3, 4]}}}})");
  ASSERT_TRUE(result.errors.empty()) << result.errors.front();
  auto& area = result.scene->roots()[1]->component<sw::TriggerArea>();
  // The file says [2, 2], so 3 and 4 can only come from the set, and two different numbers would
  // also reveal swapped axes.
  EXPECT_EQ(area.size.x, 3);
  EXPECT_EQ(area.size.y, 4);
}

TEST_F(SceneInclude, BadIncludesAreLoadErrorsWithTheirPlace) {
  struct Case {
    const char* include;
    // A fragment to be found in the first error, so it can stop before wording that varies, such
    // as the reason after "cannot read".
    const char* expected;
  } cases[] = {
      {R"({"include": ["common/good.json"]})", "stage.json: object 1: an include holds a file name"},
      {R"({"include": "common/good.json", "name": "X"})",
       "stage.json: object 1: an include holds a file name"},
      {R"({"include": "../outside.json"})",
       "stage.json: object 1: an include holds a file name under the scenes folder"},
      {R"({"include": "/etc/passwd"})",
       "stage.json: object 1: an include holds a file name under the scenes folder"},
      {R"({"include": "common/good.json", "set": {"Nowhere": {"TriggerArea": {}}}})",
       "stage.json: object 1, set Nowhere: names 0 objects"},
      {R"({"include": "common/good.json", "set": {"Shared": {"TriggerArea": {"size": [1, 1]}}}})",
       "stage.json: object 1, set Shared, component TriggerArea: the object has no such component"},
      {R"({"include": "common/area.json", "set": {"Shared": {"TriggerArea": {"size": "big"}}}})",
       "stage.json: object 1, set Shared, component TriggerArea, field size"},
      {R"({"include": "common/missing.json"})", "stage.json: object 1: cannot read"},
      {R"({"include": "common/broken.json"})",
       "common/broken.json: object Shared, component Nope: unknown component type"},
      {R"({"include": "common/extra_key.json"})", "an included file holds only"},
      {R"({"include": "common/nested.json"})", "common/nested.json: an included file cannot include others"},
      {R"({"include": "common/bad_json.json"})", "common/bad_json.json: malformed JSON"},
  };
  for (const Case& c : cases) {
    auto result = load(c.include);
    // One bad include yields no scene at all, even though First and Last are sound.
    EXPECT_EQ(result.scene, nullptr) << c.include;
    // An assertion, since front() on an empty list is undefined; a failure here also ends the
    // remaining cases.
    ASSERT_FALSE(result.errors.empty()) << c.include;
    EXPECT_NE(result.errors.front().find(c.expected), std::string::npos)
        << c.include << " gave: " << result.errors.front();
  }
}

}  // namespace
