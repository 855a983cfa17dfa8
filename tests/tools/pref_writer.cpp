// Writes Stage and Max_Stage = 1, 2, 3, ... to a preference file until killed. The crash test
// kills it at random moments and checks the file it leaves behind.
#include <cstdint>
#include <cstdio>
#include <limits>

#include "os/preferences.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pref_writer FILE\n");
    return 2;
  }
  const auto store = sw::openPreferenceFile(argv[1], [](const std::string& line, bool isError) {
    std::fprintf(stderr, "%s%s\n", isError ? "error: " : "", line.c_str());
  });
  for (int32_t i = 1;; i < std::numeric_limits<int32_t>::max() ? ++i : i) {
    store->setInt("Stage", i);
    store->setInt("Max_Stage", i);
  }
}
