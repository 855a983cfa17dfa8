#pragma once
// Helpers of the stage-data check tests: the problems of a fixture folder with its path cut
// from the scene labels, and the lines of an expected-problems file.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/checker.h"

namespace sw::test {

inline std::vector<std::string> problemsOf(const std::filesystem::path& dir,
                                           const std::filesystem::path& assets) {
  std::vector<std::string> problems = checkStages(dir, assets);
  const std::string prefix = (dir / "").string();
  for (std::string& p : problems)
    if (p.rfind(prefix, 0) == 0) p.erase(0, prefix.size());
  return problems;
}

// The non-empty lines of FILE.
inline std::vector<std::string> readLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace sw::test
