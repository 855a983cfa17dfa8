#pragma once
// `stairwell check`: loads every scene of the build list and runs the stage checks
// (engine/checks.h) on each; the script folders declare the checks.
#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

namespace sw {

// Every problem found, a line each ("SCENE: PLACE: WHAT"); an empty list means the stages are
// sound. ONLY names the rules to run (empty: every rule).
std::vector<std::string> checkStages(const std::filesystem::path& scenesDir,
                                     const std::filesystem::path& assetsDir,
                                     const std::set<std::string>& only = {});
int runCheck(const std::filesystem::path& scenesDir, const std::filesystem::path& assetsDir,
             std::ostream& out);

}  // namespace sw
