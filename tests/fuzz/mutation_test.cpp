// The fuzz targets on a fixed set of inputs: every seed, then seeded mutations of them (bytes
// flipped, inserted, cut and copied; hostile numbers and brackets spliced in). Deterministic,
// so that a fault found once is found every run; a broken rule or a sanitizer report stops
// the test. The input being run is kept in a file (named on failure) to replay it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "tests/fuzz/fuzz_targets.h"

namespace fs = std::filesystem;

namespace {

const char* const kTokens[] = {
    "1e38",
    "3e38",
    "-3e38",
    "1e-30",
    "-1",
    "0",
    "NaN",
    "1e309",
    "2147483648",
    "-2147483649",
    "[",
    "]",
    "{",
    "}",
    "\"",
    ",",
    ":",
    "null",
    "true",
    "\n",
    "@",
    "../",
    "/",
    "\\u0000",
    "\xff",
    "\xed\xa0\x80",
    "[[[[[[[[[[[[",
    "frames 200\n",
    "key enter\n",
    "seconds 2\n",
    "dt 10\n",
    "load 3\n",
    "tap UI\n",
    "down\n",
    "up\n",
};

std::string mutate(std::string input, std::mt19937& random) {
  auto below = [&](size_t n) { return n == 0 ? size_t{0} : size_t(random() % n); };
  const int edits = 1 + int(below(4));
  for (int e = 0; e < edits; ++e) {
    const size_t at = below(input.size() + 1);
    const size_t span = 1 + below(std::min<size_t>(64, input.size() + 1));
    switch (below(6)) {
      case 0:
        if (at < input.size()) input[at] = char(input[at] ^ (1 << below(8)));
        break;
      case 1:
        input.insert(at, 1, char(random()));
        break;
      case 2:
        input.erase(at, span);
        break;
      case 3:
        input.insert(below(input.size() + 1), input.substr(at, span));
        break;
      case 4:
        input.insert(at, kTokens[below(std::size(kTokens))]);
        break;
      default: {
        // A number in the input becomes a hostile one.
        const size_t digit = input.find_first_of("0123456789", at);
        if (digit == std::string::npos) break;
        const size_t end = input.find_first_not_of("0123456789.e-", digit);
        input.replace(digit, (end == std::string::npos ? input.size() : end) - digit, kTokens[below(10)]);
      }
    }
  }
  return input;
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Budget {
  const char* target;
  int inputs;  // seeds first, then mutations, round the seeds
};

// Each target runs in a few seconds in the sanitizer build; the commands play whole stages.
const Budget kBudgets[] = {
    {"scene", 600}, {"controller", 1500}, {"commands", 60}, {"preferences", 300}, {"recipe", 600},
};

void PrintTo(const Budget& budget, std::ostream* out) { *out << budget.target; }

class FuzzTargetTest : public testing::TestWithParam<Budget> {};

TEST_P(FuzzTargetTest, SeedsAndTheirMutationsBreakNoRule) {
  const Budget budget = GetParam();
  const sw::fuzz::Target* target = sw::fuzz::findTarget(budget.target);
  ASSERT_NE(target, nullptr);
  std::vector<std::string> seeds;
  for (const fs::path& file : sw::fuzz::seedFiles(*target)) seeds.push_back(readFile(file));
  ASSERT_FALSE(seeds.empty()) << "no seeds for " << target->name;
  const fs::path replay = fs::temp_directory_path() / ("stairwell-fuzz-last-" + std::string(target->name));
  std::mt19937 random(20261225);
  for (int i = 0; i < budget.inputs; ++i) {
    const std::string& seed = seeds[size_t(i) % seeds.size()];
    const std::string input = i < int(seeds.size()) ? seed : mutate(seed, random);
    std::ofstream(replay, std::ios::binary | std::ios::trunc) << input;
    SCOPED_TRACE("input " + std::to_string(i) + ", kept in " + replay.string());
    target->run(input);
  }
  fs::remove(replay);
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzTargetTest, testing::ValuesIn(kBudgets),
                         [](const testing::TestParamInfo<Budget>& info) {
                           return std::string(info.param.target);
                         });

}  // namespace
