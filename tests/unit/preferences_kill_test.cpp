// Kills a process in the middle of its preference writes and checks what it leaves behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/preferences.h"

namespace sw {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kRounds = 50;
// Every fifth round is killed soon after start, often before its first write lands.
constexpr int kEarlyKillEvery = 5;
constexpr auto kEarlyKillWithin = 10ms;
constexpr auto kKillWithinAfterFirstWrite = 20ms;
constexpr auto kFirstWriteTimeout = 5s;

std::string describeStatus(int status) {
  if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// Checks one file left by a killed writer; returns the Max_Stage found (0 when none).
int32_t checkLeftFile(const fs::path& file) {
  if (!fs::exists(file)) return 0;  // killed before its first rename

  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const nlohmann::json json = nlohmann::json::parse(bytes.str(), nullptr, false);
  EXPECT_TRUE(json.is_object()) << "partial or broken file: " << bytes.str();

  std::string log;
  const auto store = openPreferenceFile(file, [&](const std::string& line, bool) { log += line + "\n"; });
  EXPECT_EQ(log, "") << "the store found the file damaged";
  EXPECT_EQ(json.size(), static_cast<std::size_t>(store->hasKey("Stage") + store->hasKey("Max_Stage")))
      << bytes.str();

  // The writer sets Stage = i, then Max_Stage = i; a kill may fall between the two.
  const int32_t stage = store->getInt("Stage");
  const int32_t maxStage = store->getInt("Max_Stage");
  if (!store->hasKey("Max_Stage")) {
    EXPECT_EQ(stage, 1) << bytes.str();
  } else {
    EXPECT_TRUE(store->hasKey("Stage")) << bytes.str();
    EXPECT_GE(maxStage, 1) << bytes.str();
    EXPECT_TRUE(stage == maxStage || stage == maxStage + 1) << bytes.str();
  }
  return maxStage;
}

TEST(PreferenceFileCrash, KilledWriterLeavesOldOrNewValues) {
  const char* writer = std::getenv("PREF_WRITER");
  if (writer == nullptr || writer[0] == '\0') GTEST_SKIP() << "set PREF_WRITER to the pref_writer program";

  std::string pattern = (fs::temp_directory_path() / "sw-prefkill-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("random seed " + std::to_string(seed));
  std::mt19937 random(seed);
  const auto randomDelay = [&](std::chrono::microseconds within) {
    return std::chrono::microseconds(std::uniform_int_distribution<long>(0, within.count())(random));
  };

  int32_t highestStage = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // A new file each round (the writer starts again from 1) in one shared folder, so the
    // temporary files of earlier kills pile up next to it.
    const fs::path file = folder / ("prefs-" + std::to_string(round) + ".json");
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::execl(writer, writer, file.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (round % kEarlyKillEvery == 0) {
      std::this_thread::sleep_for(randomDelay(kEarlyKillWithin));
    } else {
      const auto deadline = std::chrono::steady_clock::now() + kFirstWriteTimeout;
      while (!fs::exists(file) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(200us);
      std::this_thread::sleep_for(randomDelay(kKillWithinAfterFirstWrite));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "pref_writer " << describeStatus(status) << " before it was killed";

    highestStage = std::max(highestStage, checkLeftFile(file));
  }
  EXPECT_GE(highestStage, 2) << "no kill fell in the middle of the writes";

  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace sw
