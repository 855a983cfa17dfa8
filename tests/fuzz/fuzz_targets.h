#pragma once
// What the fuzzers feed: one function per reader of outside data, taking any bytes. Each runs
// the reader the way the game does and checks what must hold whatever the input (a parsed
// file that the game saves reads back the same); a broken rule aborts, so that the fuzzer and
// the mutation test both stop on it. libFuzzer's entry and the plain mutation test share these.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sw::fuzz {

struct Target {
  const char* name;
  void (*run)(std::string_view input);
  // Seeds, from our own files: folders under the source tree whose files are inputs.
  std::vector<std::filesystem::path> seedFolders;
  // Which of their files are seeds: those whose names end so (".json", "script.txt").
  const char* extension;
};

// The source tree, where the seeds and the shipped scenes and assets lie.
const std::filesystem::path& sourceDir();

const std::vector<Target>& targets();
const Target* findTarget(std::string_view name);

// Every seed file of TARGET, in a stable order.
std::vector<std::filesystem::path> seedFiles(const Target& target);

}  // namespace sw::fuzz
