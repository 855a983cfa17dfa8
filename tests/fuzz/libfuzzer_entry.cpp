// libFuzzer's entry for one reader: the build names it (STAIRWELL_FUZZ_TARGET), and
// tools/fuzz.sh runs the programs. With STAIRWELL_FUZZ_PRINT_SEEDS set, the program only prints
// its seed files, one a line (the script gives them to libFuzzer).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/fuzz_targets.h"

namespace {

const sw::fuzz::Target& target() {
  static const sw::fuzz::Target* found = [] {
    const sw::fuzz::Target* named = sw::fuzz::findTarget(STAIRWELL_FUZZ_TARGET);
    if (!named) {
      std::fprintf(stderr, "fuzz: no target %s\n", STAIRWELL_FUZZ_TARGET);
      std::abort();
    }
    return named;
  }();
  return *found;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!std::getenv("STAIRWELL_FUZZ_PRINT_SEEDS")) return 0;
  for (const auto& file : sw::fuzz::seedFiles(target())) std::printf("%s\n", file.c_str());
  std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target().run({reinterpret_cast<const char*>(data), size});
  return 0;
}
