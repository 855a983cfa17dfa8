// Layers point one way: nothing outside app/ includes app/, the engine and the lower libraries
// include no game folder, audio/ and os/ need nothing of the engine and core/ nothing at all,
// and SDL stays in platform/. The rule is
// read from the sources themselves, so a file that includes upward fails here before it can make a cycle.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = STAIRWELL_SOURCE_DIR;

const std::set<std::string> kGameFolders = {"player",  "world", "inventory", "puzzles",
                                            "enemies", "flow",  "ads"};
const std::set<std::string> kLowerFolders = {"engine", "platform", "audio", "os", "core"};

// Every include of FILE that breaks the layering, as "FILE:LINE: includes X".
std::vector<std::string> upwardIncludes(const fs::path& root, const fs::path& file) {
  const std::string folder = fs::relative(file, root).begin()->string();
  static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  std::vector<std::string> found;
  std::ifstream in(file);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::smatch m;
    if (!std::regex_search(line, m, include)) continue;
    const std::string target = m[1];
    const std::string top = target.substr(0, target.find('/'));
    const bool standalone = folder == "audio" || folder == "os" || folder == "core";
    const bool upward = (top == "app" && folder != "app") ||
                        (kLowerFolders.count(folder) && kGameFolders.count(top)) ||
                        (standalone && (top == "engine" || top == "platform")) ||
                        (folder == "core" && (top == "audio" || top == "os")) ||
                        (target.rfind("SDL", 0) == 0 && folder != "platform");
    if (upward)
      found.push_back(fs::relative(file, root).string() + ":" + std::to_string(number) + ": includes " +
                      target);
  }
  return found;
}

// The layering faults of every source under ROOT's code folders (tests, tools and benchmarks
// stand above every layer, like app/).
std::vector<std::string> layeringFaults(const fs::path& root) {
  std::vector<std::string> faults;
  std::set<std::string> folders = kGameFolders;
  folders.insert(kLowerFolders.begin(), kLowerFolders.end());
  folders.insert("app");
  for (const std::string& folder : folders) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const auto ext = entry.path().extension();
      if (ext != ".h" && ext != ".cpp") continue;
      for (std::string& fault : upwardIncludes(root, entry.path())) faults.push_back(std::move(fault));
    }
  }
  return faults;
}

TEST(IncludeLayers, NoSourceIncludesUpward) {
  for (const std::string& fault : layeringFaults(kSource)) ADD_FAILURE() << fault;
}

// The rule itself, on a small tree holding one fault of each kind and the includes that are fine.
TEST(IncludeLayers, NamesEveryKindOfUpwardInclude) {
  const fs::path root = fs::temp_directory_path() / ("stairwell_layers_" + std::to_string(::getpid()));
  fs::remove_all(root);
  auto write = [&](const std::string& name, const std::string& text) {
    fs::create_directories((root / name).parent_path());
    std::ofstream(root / name) << text;
  };
  write("world/Door.cpp",
        "#include \"engine/script.h\"\n#include \"player/Player_Sc.h\"\n#include \"app/checker.h\"\n");
  write("engine/scene.cpp", "#include <vector>\n  #include \"world/Door.h\"\n");
  write("audio/mix.cpp", "#include \"audio/mix.h\"\n#include <SDL2/SDL.h>\n#include \"engine/math.h\"\n");
  write("platform/window.cpp", "#include <SDL.h>\n#include \"engine/engine.h\"\n");
  write("app/main.cpp", "#include \"app/runner.h\"\n#include \"ads/ad_service.h\"\n");
  const std::vector<std::string> expected = {
      "audio/mix.cpp:2: includes SDL2/SDL.h",
      "audio/mix.cpp:3: includes engine/math.h",
      "engine/scene.cpp:2: includes world/Door.h",
      "world/Door.cpp:3: includes app/checker.h",
  };
  std::vector<std::string> found = layeringFaults(root);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, expected);
  fs::remove_all(root);
}

}  // namespace
