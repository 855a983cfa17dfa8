/*
 * Runs the preference store against real files in throwaway folders: round trips, damaged and
 * oversized files, failed writes, unusable paths and the default location. A typical test prepares
 * a file, opens it with a LogCapture sink and compares what the store returns, what the disk holds
 * when read without the store, and what was logged. The log's error flag separates a damaged file,
 * which is a notice, from a value that can't be saved. Some tests change process-wide state, such
 * as environment variables or the file size limit, and must put it back because later tests share
 * the process.
 */
#include "engine/preferences.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sw {
namespace {

namespace fs = std::filesystem;

// The size cap on a preference file, 1048576 bytes: the tests below expect a file of exactly this
// size to be read and one byte more to be refused.
constexpr std::size_t kMiB = std::size_t{1} << 20;

// Owns one new folder per object and deletes it with its contents at scope end, so cases can't see
// each other's files.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the six X characters in place, so it needs this writable string, which then
    // holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "sw-prefs-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempFolder() {
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the whole test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // A copy would delete the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Collects what a store logs, with the error flag beside each line. The sink keeps a pointer to
// this object, so the object must not be moved or destroyed while something may still log through
// it.
struct LogCapture {
  std::vector<std::pair<std::string, bool>> lines;
  LogSink sink() {
    return [this](const std::string& line, bool isError) { lines.emplace_back(line, isError); };
  }
  // count(true) gives the errors, count(false) the plain notices.
  int count(bool isError) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.second == isError; }));
  }
  std::string all() const {
    std::string text;
    for (const auto& [line, isError] : lines) text += (isError ? "error: " : "log: ") + line + "\n";
    return text;
  }
};

// ASSERT_TRUE needs a function that returns void, and on failure it leaves just this helper: the
// calling test runs on.
void writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << file;
}

// nullopt means the file could not be opened, while an empty file gives an empty string. The write
// failure test relies on this to compare "no file" before and after.
std::optional<std::string> readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sorted because directory_iterator gives no fixed order. Dot files are listed too, so a leftover
// .prefs.json.tmp- file shows up.
std::vector<std::string> folderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

using Values = std::map<std::string, int32_t>;

// Reads a file the way the lead's tools or a player would, independently of the store.
Values parseIndependently(const fs::path& file) {
  const auto text = readFile(file);
  if (!text) {
    ADD_FAILURE() << "missing " << file;
    return {};
  }
  // With exceptions turned off, bad syntax yields a discarded value, for which is_object() is
  // false, so one check covers both broken text and a wrong root type.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    ADD_FAILURE() << "not a JSON object: " << *text;
    return {};
  }
  Values values;
  for (const auto& [key, value] : json.items()) {
    // Catches a number written as 3.0, which get<int32_t> would silently convert to 3.
    EXPECT_TRUE(value.is_number_integer()) << key;
    values[key] = value.get<int32_t>();
  }
  return values;
}

// Checks one way only: keys the store holds beyond these go unnoticed. hasKey is asked as well
// because a missing key reads as 0, which would pass for a stored zero.
void expectHolds(const PreferenceStore& store, const Values& values) {
  for (const auto& [key, value] : values) {
    EXPECT_TRUE(store.hasKey(key)) << key;
    EXPECT_EQ(store.getInt(key), value) << key;
  }
}

TEST(PreferenceStore, BothStoresKeepIntegersByKey) {
  TempFolder folder;
  // Holds factories, not stores, so each store is made inside its own trace and starts without
  // values.
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<PreferenceStore>()>>> stores = {
      {"memory", [] { return makeMemoryPreferences(); }},
      {"file", [&] { return openPreferenceFile(folder.path() / "prefs.json", {}); }},
  };
  const std::vector<std::pair<std::string, int32_t>> writes = {
      {"Stage", 3}, {"Max_Stage", 4}, {"Stage", 5},  // overwriting keeps the last value
      {"zero", 0},  {"", 7},          {"단계", -12}, {"min", INT32_MIN}, {"max", INT32_MAX},
  };
  const Values expected = {{"Stage", 5},  {"Max_Stage", 4},   {"zero", 0},       {"", 7},
                           {"단계", -12}, {"min", INT32_MIN}, {"max", INT32_MAX}};
  for (const auto& [name, make] : stores) {
    SCOPED_TRACE(name);
    const auto store = make();
    // The read comes before hasKey on purpose: it also shows that asking for a missing key doesn't
    // create it.
    EXPECT_EQ(store->getInt("Stage"), 0);
    EXPECT_FALSE(store->hasKey("Stage"));
    for (const auto& [key, value] : writes) store->setInt(key, value);
    expectHolds(*store, expected);
    // A stored zero is present, unlike a missing key that also reads 0.
    EXPECT_FALSE(store->hasKey("missing"));
    EXPECT_EQ(store->getInt("missing"), 0);
  }
}

// Neither "a" nor "b" exists at first, so the first setInt has to create both folders as well as
// the file.
TEST(PreferenceFile, ValuesSurviveReopeningWithoutFlushOrClose) {
  TempFolder folder;
  const fs::path file = folder.path() / "a" / "b" / "prefs.json";
  LogCapture log;
  const auto store = openPreferenceFile(file, log.sink());
  EXPECT_FALSE(fs::exists(folder.path() / "a")) << "opening alone must not create anything";

  // The last key has 1024 bytes, the longest that is saved; 1025 is refused in a later test. The
  // quote, backslash and newline must survive JSON escaping.
  const Values values = {{"Stage", 3}, {"Max_Stage", 4}, {"min", INT32_MIN},   {"max", INT32_MAX},
                         {"", 1},      {"단계", 2},      {"quote\" \\ \n", 3}, {std::string(1024, 'k'), 4}};
  for (const auto& [key, value] : values) store->setInt(key, value);

  // The first store is still open: every value must already be on disk.
  LogCapture reopenLog;
  const auto reopened = openPreferenceFile(file, reopenLog.sink());
  expectHolds(*reopened, values);
  // Equality of the whole map also catches keys in the file that nobody set.
  EXPECT_EQ(parseIndependently(file), values);
  EXPECT_EQ(folderNames(file.parent_path()), std::vector<std::string>{"prefs.json"})
      << "no temporary file may be left behind";
  EXPECT_TRUE(log.lines.empty()) << log.all();
  EXPECT_TRUE(reopenLog.lines.empty()) << reopenLog.all();
}

TEST(PreferenceFile, ReadsWellFormedFiles) {
  std::string exactlyOneMiB = R"({"Stage": 2})";
  // The text is 12 bytes long, so 1048564 spaces go in after the brace. Spaces there are legal
  // JSON, which leaves the size as the one thing under test.
  exactlyOneMiB.insert(1, kMiB - exactlyOneMiB.size(), ' ');
  struct Case {
    const char* name;
    std::string content;
    Values expected;
  };
  const std::vector<Case> cases = {
      {"empty object", "{}", {}},
      {"whitespace and any key order",
       " \n{ \"Stage\" : 3,\n\"Max_Stage\":4 }\n",
       {{"Stage", 3}, {"Max_Stage", 4}}},
      {"int32 limits",
       R"({"lo": -2147483648, "hi": 2147483647, "z": -0})",
       {{"lo", INT32_MIN}, {"hi", INT32_MAX}, {"z", 0}}},
      {"byte order mark", "\xEF\xBB\xBF{\"Stage\": 1}", {{"Stage", 1}}},
      {"escaped and raw non-ASCII keys",
       R"({"\u00e9": 1, "단계": 2, "": 3})",
       {{"\xC3\xA9", 1}, {"단계", 2}, {"", 3}}},
      {"exactly 1 MiB", exactlyOneMiB, {{"Stage", 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder.path() / "prefs.json";
    writeFile(file, c.content);
    LogCapture log;
    const auto store = openPreferenceFile(file, log.sink());
    expectHolds(*store, c.expected);
    EXPECT_TRUE(log.lines.empty()) << log.all();
    // A file wrongly taken for damaged would have been renamed, and would show here under another
    // name.
    EXPECT_EQ(folderNames(folder.path()), std::vector<std::string>{"prefs.json"});
  }
}

// One bad entry condemns the whole file: the store starts empty, the bytes move to a .damaged-1
// file, and one notice is logged.
TEST(PreferenceFile, DamagedFilesAreMovedAsideAndReadAsEmpty) {
  // A parser that recurses once per bracket could run out of stack on this.
  const std::string deep(100000, '[');
  std::string tooLarge = R"({"Stage": 3})";
  // Pads to 1048577 bytes, one over the cap. The text is otherwise valid, so only its size can be
  // the reason for refusing it.
  tooLarge.insert(1, kMiB + 1 - tooLarge.size(), ' ');
  struct Case {
    const char* name;
    std::string content;
  };
  // Most cases start with a good value, so a store that keeps what it read before the fault
  // shows up as Stage == 3.
  const std::vector<Case> cases = {
      {"empty file", ""},
      {"not JSON", "Stage=3"},
      {"cut short", R"({"Stage": 3, "Max_St)"},
      {"trailing garbage", R"({"Stage": 3} x)"},
      {"two objects", R"({"Stage": 3}{})"},
      {"comment", "// saved\n{\"Stage\": 3}"},
      {"array", "[3]"},
      {"number", "3"},
      {"string", R"("Stage")"},
      {"null", "null"},
      {"fraction", R"({"Stage": 3, "Max_Stage": 3.5})"},
      {"integral float", R"({"Stage": 3, "Max_Stage": 3.0})"},
      {"exponent", R"({"Stage": 3, "Max_Stage": 1e2})"},
      {"just above int32", R"({"Stage": 3, "Max_Stage": 2147483648})"},
      {"just below int32", R"({"Stage": 3, "Max_Stage": -2147483649})"},
      {"beyond 64 bits", R"({"Stage": 3, "Max_Stage": 18446744073709551616})"},
      {"huge float", R"({"Stage": 3, "Max_Stage": 1e300})"},
      {"boolean value", R"({"Stage": 3, "Max_Stage": true})"},
      {"null value", R"({"Stage": 3, "Max_Stage": null})"},
      {"string value", R"({"Stage": 3, "Max_Stage": "4"})"},
      {"object value", R"({"Stage": 3, "Max_Stage": {"v": 4}})"},
      {"array value", R"({"Stage": 3, "Max_Stage": [4]})"},
      {"deeply nested value", R"({"Stage": 3, "Max_Stage": )" + deep},
      {"deeply nested file", deep},
      {"invalid UTF-8 key", "{\"Stage\": 3, \"\xFF\": 4}"},
      {"overlong UTF-8 key", "{\"Stage\": 3, \"\xC0\xAF\": 4}"},
      {"lone surrogate key", R"({"Stage": 3, "\ud800": 4})"},
      {"duplicate key", R"({"Stage": 3, "Stage": 3})"},
      {"key over 1024 bytes", R"({"Stage": 3, ")" + std::string(1025, 'k') + R"(": 4})"},
      {"over 1 MiB", tooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder.path() / "prefs.json";
    const fs::path aside = folder.path() / "prefs.json.damaged-1";
    writeFile(file, c.content);
    LogCapture log;
    const auto store = openPreferenceFile(file, log.sink());

    EXPECT_FALSE(store->hasKey("Stage"));
    EXPECT_EQ(store->getInt("Stage"), 0);
    // Exactly one line, counted again after the save below, so neither the move nor the next write
    // may add another.
    EXPECT_EQ(log.lines.size(), 1u) << log.all();
    EXPECT_EQ(log.count(true), 0) << "a damaged file is a notice, the game goes on";
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(readFile(aside), c.content) << "the damaged bytes must be kept as they were";

    // Saving must work again at once, and the new file holds this value alone, with nothing
    // carried over from the damaged one.
    store->setInt("Stage", 7);
    EXPECT_EQ(parseIndependently(file), (Values{{"Stage", 7}}));
    EXPECT_EQ(readFile(aside), c.content);
    EXPECT_EQ(log.lines.size(), 1u) << log.all();
  }
}

TEST(PreferenceFile, MovingAsideNeverOverwrites) {
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.json";
  writeFile(folder.path() / "prefs.json.damaged-1", "older");
  // Number 1 is taken by the older file, so "first" moves to 2 and "second" to 3.
  for (const std::string damage : {"first", "second"}) {
    writeFile(file, damage);
    // The returned store is dropped at once: the move has to happen on opening, without any write.
    openPreferenceFile(file, {});  // an empty sink is allowed
  }
  EXPECT_EQ(readFile(folder.path() / "prefs.json.damaged-1"), "older");
  EXPECT_EQ(readFile(folder.path() / "prefs.json.damaged-2"), "first");
  EXPECT_EQ(readFile(folder.path() / "prefs.json.damaged-3"), "second");
  EXPECT_FALSE(fs::exists(file));
}

TEST(PreferenceFile, LeftoverTemporaryFilesAreNeverRead) {
  struct Case {
    const char* name;
    std::optional<std::string> file;
    Values expected;
  };
  const std::vector<Case> cases = {
      {"no file yet", std::nullopt, {}},
      {"older file", R"({"Stage": 2})", {{"Stage", 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder.path() / "prefs.json";
    // What a write killed before or after its full write leaves behind.
    writeFile(folder.path() / ".prefs.json.tmp-a1B2c3", R"({"Stage": 9, "Max_Stage": 9})");
    // Cut off inside a key, as a write killed half way would leave it; the file before it is
    // complete, and must be ignored just the same.
    writeFile(folder.path() / ".prefs.json.tmp-Zz9Yy8", R"({"Sta)");
    if (c.file) writeFile(file, *c.file);
    LogCapture log;
    const auto store = openPreferenceFile(file, log.sink());
    expectHolds(*store, c.expected);
    // Max_Stage occurs only in a temporary file, so finding it would mean that file was read. With
    // no file yet, this is the check that counts, as expectHolds has nothing to compare.
    EXPECT_FALSE(store->hasKey("Max_Stage"));
    EXPECT_TRUE(log.lines.empty()) << log.all();
  }
}

// Removal needs both a matching name and enough age. The fresh file fails on age alone and the
// other file on name alone, so each condition is tested by itself.
TEST(PreferenceFile, StaleTemporaryFilesOfKilledWritesAreRemovedAtStart) {
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.json";
  const fs::path stale = folder.path() / ".prefs.json.tmp-a1B2c3";
  const fs::path fresh = folder.path() / ".prefs.json.tmp-Zz9Yy8";  // another game saving now
  const fs::path other = folder.path() / ".other.json.tmp-a1B2c3";  // not ours
  for (const fs::path& f : {stale, fresh, other}) writeFile(f, "{}");
  // Backdating the files avoids waiting. One hour must count as stale; the exact limit is not
  // pinned down here.
  const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(stale, anHourAgo);
  fs::last_write_time(other, anHourAgo);
  const auto store = openPreferenceFile(file, LogCapture().sink());
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_TRUE(fs::exists(other));
}

// Breaks writing in one way and returns the repair.
struct WriteFailure {
  const char* name;
  // Root may write despite the permission bits, so such a case would not fail under root and is
  // skipped.
  bool needsNonRoot;
  // Runs before the store is opened; breakWriting follows after opening, and repair right after
  // the failing setInt.
  std::function<fs::path(const fs::path& folder)> prepare;  // returns the preference file
  std::function<void()> breakWriting;
  std::function<void()> repair;
};

TEST(PreferenceFile, WriteFailuresAreLoggedAndValuesKept) {
  // Kept so that repair can restore the limit the process had at the start.
  struct rlimit savedLimit {};
  ::getrlimit(RLIMIT_FSIZE, &savedLimit);
  // Set by a case's prepare and read later by its other lambdas through the reference captures, so
  // both variables must outlive the list.
  fs::path blocker;
  fs::path readOnly;
  const std::vector<WriteFailure> failures = {
      {"folder path is a regular file", false,
       [&](const fs::path& folder) {
         // A file sits where the parent folder should be, so the path is blocked from the start
         // and breakWriting has nothing to do.
         blocker = folder / "saves";
         writeFile(blocker, "not a folder");
         return blocker / "prefs.json";
       },
       [] {}, [&] { fs::remove(blocker); }},
      // Stands in for a full disk: write() stops part way with an error.
      {"file size limit", false,
       [](const fs::path& folder) {
         writeFile(folder / "prefs.json", R"({"Stage": 1})");
         return folder / "prefs.json";
       },
       [&] {
         ::signal(SIGXFSZ, SIG_IGN);
         // Past the limit a write raises SIGXFSZ, whose default action ends the process; with the
         // signal ignored, write() returns an error instead.
         struct rlimit tiny = savedLimit;
         // Only the soft limit drops, since an unprivileged process can't raise a lowered hard
         // limit again.
         tiny.rlim_cur = 4;
         ::setrlimit(RLIMIT_FSIZE, &tiny);
       },
       [&] {
         ::setrlimit(RLIMIT_FSIZE, &savedLimit);
         ::signal(SIGXFSZ, SIG_DFL);
       }},
      {"read-only folder", true,
       [&](const fs::path& folder) {
         readOnly = folder / "locked";
         fs::create_directory(readOnly);
         writeFile(readOnly / "prefs.json", R"({"Stage": 1})");
         return readOnly / "prefs.json";
       },
       [&] { fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec); },
       [&] { fs::permissions(readOnly, fs::perms::owner_all); }},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.name);
    if (f.needsNonRoot && ::geteuid() == 0) {
      std::cout << "[  NOTE    ] " << f.name << " not checked: root ignores permissions\n";
      continue;
    }
    TempFolder folder;
    const fs::path file = f.prepare(folder.path());
    // nullopt in the regular-file case, where no preference file can exist yet.
    const std::optional<std::string> before = readFile(file);
    LogCapture log;
    const auto store = openPreferenceFile(file, log.sink());

    f.breakWriting();
    store->setInt("Max_Stage", 5);
    // Repair comes before the checks: the size limit would also hit test output sent to a file,
    // and a locked folder could not be cleaned up.
    f.repair();

    EXPECT_GE(log.count(true), 1) << log.all();
    EXPECT_EQ(store->getInt("Max_Stage"), 5);
    EXPECT_EQ(readFile(file), before) << "a failed write must leave the old file as it was";
    // In the regular-file case repair removed the blocker, so there is no folder to list at this
    // point.
    if (fs::is_directory(file.parent_path())) {
      for (const auto& name : folderNames(file.parent_path()))
        EXPECT_EQ(name, "prefs.json") << "a failed write must not leave its temporary file";
    }

    // The next good write saves everything, the value that failed before included.
    const std::size_t errorsBefore = log.lines.size();
    store->setInt("Other", 6);
    EXPECT_EQ(log.lines.size(), errorsBefore) << log.all();
    // Stage 1 is expected only where prepare wrote a file; this shows that the values loaded at
    // opening are saved again along with the new ones.
    Values expected = {{"Max_Stage", 5}, {"Other", 6}};
    if (before) expected["Stage"] = 1;
    EXPECT_EQ(parseIndependently(file), expected);
  }
}

// The single error comes at opening; the later setInt adds no line, changes only memory and leaves
// whatever is at the path alone.
TEST(PreferenceFile, UnusablePathsKeepValuesInMemoryAndTouchNothing) {
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path& folder)> prepare;
    std::function<bool(const fs::path& file)> unchanged;
  };
  const std::vector<Case> cases = {
      {"a folder at the path",
       [](const fs::path& folder) {
         fs::create_directory(folder / "prefs.json");
         // The inner file reveals a folder that was emptied or replaced.
         writeFile(folder / "prefs.json" / "inside", "x");
         return folder / "prefs.json";
       },
       [](const fs::path& file) { return readFile(file / "inside") == "x"; }},
      {"a FIFO at the path",  // opening must not wait for a writer
       [](const fs::path& folder) {
         ::mkfifo((folder / "prefs.json").c_str(), 0600);
         return folder / "prefs.json";
       },
       [](const fs::path& file) { return fs::is_fifo(file); }},
      {"an empty path", [](const fs::path&) { return fs::path(); }, [](const fs::path&) { return true; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = c.prepare(folder.path());
    LogCapture log;
    const auto store = openPreferenceFile(file, log.sink());
    EXPECT_EQ(log.count(true), 1) << log.all();
    store->setInt("Stage", 4);
    EXPECT_EQ(store->getInt("Stage"), 4);
    EXPECT_TRUE(c.unchanged(file));
    EXPECT_EQ(log.lines.size(), 1u) << log.all();
  }
}

TEST(PreferenceFile, UnsaveableKeysStayInMemoryWithoutSpoilingTheFile) {
  struct Case {
    const char* name;
    std::string key;
  };
  const std::vector<Case> cases = {
      {"invalid UTF-8", "bad\xFF"},
      {"over 1024 bytes", std::string(1025, 'k')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder.path() / "prefs.json";
    LogCapture log;
    const auto store = openPreferenceFile(file, log.sink());
    // This save attempt logs the one error. The next setInt must succeed without repeating it,
    // although the unsaveable key is still in memory.
    store->setInt(c.key, 4);
    EXPECT_EQ(log.count(true), 1) << "the game must learn the value is not saved";
    EXPECT_EQ(store->getInt(c.key), 4);
    store->setInt("Stage", 3);
    EXPECT_EQ(log.count(true), 1) << log.all();

    LogCapture reopenLog;
    const auto reopened = openPreferenceFile(file, reopenLog.sink());
    // No notice on reopening means the bad key was left out of the file, not written in a form the
    // store would refuse.
    EXPECT_TRUE(reopenLog.lines.empty()) << reopenLog.all();
    EXPECT_EQ(reopened->getInt("Stage"), 3);
    EXPECT_FALSE(reopened->hasKey(c.key));
  }
}

TEST(PreferenceFile, NeverWritesAFileItWouldRefuseToRead) {
  TempFolder folder;
  const fs::path file = folder.path() / "prefs.json";
  // A compact file just under the cap: one more key pushes the next save over it.
  std::string text = "{";
  // An entry takes at most 1009 bytes, so the loop stops with 16 to 1024 bytes left. The number in
  // front keeps the keys unique.
  for (int i = 0; text.size() + 1024 < kMiB; ++i) {
    text += (i ? "," : "") + ("\"" + std::to_string(i) + std::string(1000, 'k') + "\":0");
  }
  // The 6 counts the comma, both quotes, the colon, the zero and the closing brace. The filler key
  // gets 10 to 1018 characters, within the 1024-byte key limit.
  text += ",\"" + std::string(kMiB - text.size() - 6, 'p') + "\":0}";
  ASSERT_EQ(text.size(), kMiB);
  writeFile(file, text);

  LogCapture log;
  const auto store = openPreferenceFile(file, log.sink());
  ASSERT_TRUE(log.lines.empty()) << log.all();
  // Even in compact form this entry adds 10 bytes, so the file would reach 1048586.
  store->setInt("Stage", 2);
  EXPECT_EQ(log.count(true), 1) << log.all();
  EXPECT_EQ(store->getInt("Stage"), 2);
  // The old file stays byte for byte, so its values are still readable next time.
  EXPECT_EQ(readFile(file), text);
}

// Remembers the named variables and restores them at scope end, even when a test returns early.
class EnvironmentGuard {
 public:
  explicit EnvironmentGuard(std::vector<std::string> names) {
    for (auto& name : names) {
      // Copied into a string below because a later setenv may invalidate the pointer getenv
      // returned.
      const char* value = std::getenv(name.c_str());
      saved_.emplace_back(std::move(name), value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~EnvironmentGuard() {
    for (const auto& [name, value] : saved_) set(name, value);
  }
  // nullopt removes the variable, while an empty string sets it to empty; the path test needs
  // both. Only names given to a guard are restored.
  static void set(const std::string& name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DefaultPreferencePath, PrefersAbsoluteXdgDataHomeThenHome) {
  EnvironmentGuard guard({"XDG_DATA_HOME", "HOME"});
  // Looks up the account by user id, independent of HOME, and gives null when there is no entry.
  const passwd* user = ::getpwuid(::getuid());
  const fs::path userHome = user && user->pw_dir ? user->pw_dir : "";
  const fs::path tail = fs::path("stairwell") / "preferences.json";
  struct Case {
    const char* name;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    fs::path expected;
  };
  // XDG_DATA_HOME counts only as an absolute path, so "rel/data" falls through to HOME. With
  // neither variable nor account folder the expected path is empty, which openPreferenceFile
  // treats as memory only.
  const std::vector<Case> cases = {
      {"absolute XDG", "/data", "/home/p", "/data" / tail},
      {"empty XDG", "", "/home/p", "/home/p/.local/share" / tail},
      {"relative XDG is ignored", "rel/data", "/home/p", "/home/p/.local/share" / tail},
      {"no XDG", std::nullopt, "/home/p", "/home/p/.local/share" / tail},
      {"no HOME falls back to the user database", std::nullopt, std::nullopt,
       userHome.empty() ? fs::path() : userHome / ".local" / "share" / tail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EnvironmentGuard::set("XDG_DATA_HOME", c.xdg);
    EnvironmentGuard::set("HOME", c.home);
    EXPECT_EQ(defaultPreferencePath(), c.expected);
  }
}

}  // namespace
}  // namespace sw
