#include "engine/preferences.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>
#include <vector>

namespace sw {
namespace {

using Json = nlohmann::json;

// Our own files are a few hundred bytes; anything near this size is not ours.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
// Keys are names like "Max_Stage"; a longer one is kept in memory only, so it cannot make every
// later save exceed the file cap.
constexpr std::size_t kMaxKeyBytes = 1024;
constexpr int kMaxMoveAsideAttempts = 10000;

std::string errnoText(int error) { return std::generic_category().message(error); }

void report(const LogSink& log, const std::string& line, bool isError) noexcept {
  if (!log) return;
  try {
    log(line, isError);
  } catch (...) {
    // A throwing sink must not turn a logged problem into a crash.
  }
}

bool isValidUtf8(const std::string& text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t length;
    uint32_t codePoint;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
      codePoint = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      codePoint = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      codePoint = c & 0x07;
    } else {
      return false;
    }
    if (n - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      codePoint = (codePoint << 6) | (s[i + k] & 0x3F);
    }
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

bool isSaveableKey(const std::string& key) { return key.size() <= kMaxKeyBytes && isValidUtf8(key); }

// Accepts exactly one flat object of int32 values; anything else stops the parse at once, so
// deep nesting never builds anything.
class FlatIntObjectReader {
 public:
  using Values = std::map<std::string, int32_t>;

  bool null() { return notInteger(); }
  bool boolean(bool) { return notInteger(); }
  bool number_integer(Json::number_integer_t value) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
      return refuse("a value is outside the 32-bit range");
    return store(static_cast<int32_t>(value));
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    if (value > static_cast<Json::number_unsigned_t>(std::numeric_limits<int32_t>::max()))
      return refuse("a value is outside the 32-bit range");
    return store(static_cast<int32_t>(value));
  }
  bool number_float(Json::number_float_t, const std::string&) { return notInteger(); }
  bool string(std::string&) { return notInteger(); }
  bool binary(Json::binary_t&) { return notInteger(); }
  bool start_object(std::size_t) {
    if (inObject_ || finished_) return notInteger();
    inObject_ = true;
    return true;
  }
  bool key(std::string& key) {
    if (!isValidUtf8(key)) return refuse("a key is not valid UTF-8");
    if (key.size() > kMaxKeyBytes)
      return refuse("a key is longer than " + std::to_string(kMaxKeyBytes) + " bytes");
    if (values_.count(key) != 0) return refuse("a key appears twice");
    key_ = std::move(key);
    return true;
  }
  bool end_object() {
    inObject_ = false;
    finished_ = true;
    return true;
  }
  bool start_array(std::size_t) { return notInteger(); }
  bool end_array() { return refuse("it is not a JSON object"); }
  bool parse_error(std::size_t position, const std::string&, const Json::exception&) {
    // The parser's own message quotes the offending bytes, which may not be printable.
    return refuse("it is not valid JSON or not valid UTF-8 (near byte " + std::to_string(position) + ")");
  }

  const std::string& reason() const { return reason_; }
  Values& values() { return values_; }

 private:
  bool store(int32_t value) {
    if (!inObject_) return refuse("it is not a JSON object");
    values_[key_] = value;
    return true;
  }
  bool notInteger() { return refuse(inObject_ ? "a value is not an integer" : "it is not a JSON object"); }
  bool refuse(std::string reason) {
    if (reason_.empty()) reason_ = std::move(reason);
    return false;
  }

  Values values_;
  std::string key_;
  std::string reason_;
  bool inObject_ = false;
  bool finished_ = false;
};

struct FileRead {
  enum class Outcome { kMissing, kRead, kTooLarge, kUnreadable };
  Outcome outcome = Outcome::kMissing;
  std::string text;
  std::string error;
};

FileRead readCapped(const std::filesystem::path& file) {
  FileRead result;
  // O_NONBLOCK: a FIFO left at the path must not hang the game at start.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return result;
    result.outcome = FileRead::Outcome::kUnreadable;
    result.error = errnoText(error);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.outcome = FileRead::Outcome::kUnreadable;
    result.error = "it is not a regular file";
    ::close(fd);
    return result;
  }
  if (static_cast<uintmax_t>(info.st_size) > kMaxFileBytes) {
    result.outcome = FileRead::Outcome::kTooLarge;
    ::close(fd);
    return result;
  }
  // Read one byte past the cap so a file that grew after fstat is still caught.
  std::string text(kMaxFileBytes + 1, '\0');
  std::size_t used = 0;
  while (used < text.size()) {
    const ssize_t got = ::read(fd, text.data() + used, text.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.outcome = FileRead::Outcome::kUnreadable;
      result.error = errnoText(errno);
      ::close(fd);
      return result;
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (used > kMaxFileBytes) {
    result.outcome = FileRead::Outcome::kTooLarge;
    return result;
  }
  text.resize(used);
  result.outcome = FileRead::Outcome::kRead;
  result.text = std::move(text);
  return result;
}

// Renames without ever replacing an existing file. Returns the new name, or empty on failure.
std::filesystem::path moveAside(const std::filesystem::path& file, std::string& error) {
  for (int n = 1; n <= kMaxMoveAsideAttempts; ++n) {
    std::filesystem::path target = file;
    target += ".damaged-" + std::to_string(n);
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) {
      error = errnoText(errno);
      return {};
    }
    // Some file systems cannot rename without replacing; a hard link fails on an existing name.
    if (::link(file.c_str(), target.c_str()) == 0) {
      ::unlink(file.c_str());
      return target;
    }
    if (errno == EEXIST) continue;
    error = errnoText(errno);
    return {};
  }
  error = "no free name";
  return {};
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

class MemoryPreferences final : public PreferenceStore {
 public:
  int32_t getInt(const std::string& key) const override {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
  }
  void setInt(const std::string& key, int32_t value) override {
    try {
      values_[key] = value;
    } catch (...) {
      // Out of memory: the value is lost, the game goes on.
    }
  }
  bool hasKey(const std::string& key) const override { return values_.count(key) != 0; }

 private:
  std::map<std::string, int32_t> values_;
};

class FilePreferences final : public PreferenceStore {
 public:
  FilePreferences(std::filesystem::path file, LogSink log) : file_(std::move(file)), log_(std::move(log)) {
    load();
  }

  int32_t getInt(const std::string& key) const override {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
  }

  void setInt(const std::string& key, int32_t value) override {
    try {
      values_[key] = value;
      if (!isSaveableKey(key))
        report(log_,
               "preference key is not valid UTF-8 or longer than " + std::to_string(kMaxKeyBytes) +
                   " bytes; its value is kept for this run only",
               true);
      if (saving_) save();
    } catch (const std::exception& e) {
      report(log_, "cannot save preferences to " + file_.string() + ": " + e.what(), true);
    } catch (...) {
      report(log_, "cannot save preferences to " + file_.string(), true);
    }
  }

  bool hasKey(const std::string& key) const override { return values_.count(key) != 0; }

 private:
  void load() {
    if (file_.empty() || !file_.has_filename()) {
      stopSaving("preference file name \"" + file_.string() + "\" names no file");
      return;
    }
    const FileRead read = readCapped(file_);
    switch (read.outcome) {
      case FileRead::Outcome::kMissing:
        return;
      case FileRead::Outcome::kUnreadable:
        stopSaving("cannot read preferences from " + file_.string() + ": " + read.error);
        return;
      case FileRead::Outcome::kTooLarge:
        setAside("it is larger than " + std::to_string(kMaxFileBytes) + " bytes");
        return;
      case FileRead::Outcome::kRead:
        break;
    }
    FlatIntObjectReader reader;
    bool parsed = false;
    try {
      parsed = Json::sax_parse(read.text, &reader, Json::input_format_t::json, true, false);
    } catch (const std::exception&) {
      parsed = false;
    }
    if (!parsed) {
      setAside(reader.reason().empty() ? "it could not be parsed" : reader.reason());
      return;
    }
    values_ = std::move(reader.values());
  }

  void setAside(const std::string& reason) {
    std::string error;
    const std::filesystem::path aside = moveAside(file_, error);
    if (aside.empty()) {
      stopSaving("preference file " + file_.string() + " is damaged (" + reason +
                 ") and cannot be moved aside: " + error);
      return;
    }
    report(log_,
           "preference file " + file_.string() + " is damaged (" + reason + "); moved it to " +
               aside.string() + " and started with empty preferences",
           false);
  }

  // Writing over a file we could not read (or keep) would destroy it; keep values in memory.
  void stopSaving(const std::string& why) {
    saving_ = false;
    report(log_, why + "; preferences will not be saved in this run", true);
  }

  std::string serialize() const {
    Json object = Json::object();
    for (const auto& [key, value] : values_) {
      if (isSaveableKey(key)) object[key] = value;
    }
    return object.dump() + "\n";
  }

  void fail(const std::string& what, int error) const {
    report(log_,
           "cannot save preferences to " + file_.string() + ": " + what +
               (error != 0 ? ": " + errnoText(error) : std::string()),
           true);
  }

  void save() {
    const std::string text = serialize();
    if (text.size() > kMaxFileBytes) {
      fail("they would exceed " + std::to_string(kMaxFileBytes) + " bytes", 0);
      return;
    }
    std::filesystem::path folder = file_.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      fail("cannot create folder " + folder.string(), ec.value());
      return;
    }

    // Hidden and distinct from the real name, so a leftover of a killed write is never read.
    std::string pattern = (folder / ("." + file_.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
      fail("cannot create a temporary file in " + folder.string(), errno);
      return;
    }
    const auto discard = [&](const std::string& what) {
      const int error = errno;
      ::unlink(pattern.c_str());
      fail(what, error);
    };
    if (!writeAll(fd, text)) {
      const int error = errno;
      ::close(fd);
      errno = error;
      discard("cannot write " + pattern);
      return;
    }
    if (::fsync(fd) != 0) {
      const int error = errno;
      ::close(fd);
      errno = error;
      discard("cannot flush " + pattern);
      return;
    }
    if (::close(fd) != 0) {
      discard("cannot close " + pattern);
      return;
    }
    if (::rename(pattern.c_str(), file_.c_str()) != 0) {
      discard("cannot replace the file");
      return;
    }
    // Makes the rename itself durable; some file systems cannot flush folders (EINVAL).
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
      fail("cannot open folder " + folder.string() + " to flush it", errno);
      return;
    }
    if (::fsync(folderFd) != 0 && errno != EINVAL) fail("cannot flush folder " + folder.string(), errno);
    ::close(folderFd);
  }

  std::filesystem::path file_;
  LogSink log_;
  std::map<std::string, int32_t> values_;
  bool saving_ = true;
};

}  // namespace

std::unique_ptr<PreferenceStore> makeMemoryPreferences() { return std::make_unique<MemoryPreferences>(); }

std::unique_ptr<PreferenceStore> openPreferenceFile(const std::filesystem::path& file, LogSink log) {
  return std::make_unique<FilePreferences>(file, std::move(log));
}

std::filesystem::path defaultPreferencePath() {
  const std::filesystem::path relative = std::filesystem::path("stairwell") / "preferences.json";
  // Relative XDG paths are to be ignored, or the file would move with the working folder.
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
    return std::filesystem::path(dataHome) / relative;
  std::string home;
  if (const char* env = std::getenv("HOME"); env && env[0] != '\0') {
    home = env;
  } else {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] != '\0')
      home = found->pw_dir;
  }
  if (home.empty()) return {};
  return std::filesystem::path(home) / ".local" / "share" / relative;
}

}  // namespace sw
