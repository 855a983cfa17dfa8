// libFuzzer's entry for one reader: the build names it (STAIRWELL_FUZZ_TARGET), and
// tools/fuzz.sh runs the programs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const sw::fuzz::Target* target = [] {
    const sw::fuzz::Target* found = sw::fuzz::findTarget(STAIRWELL_FUZZ_TARGET);
    if (!found) {
      std::fprintf(stderr, "fuzz: no target %s\n", STAIRWELL_FUZZ_TARGET);
      std::abort();
    }
    return found;
  }();
  target->run({reinterpret_cast<const char*>(data), size});
  return 0;
}
