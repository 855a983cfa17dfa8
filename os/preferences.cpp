/*
 * Keeps integer preferences in a map that is filled once from a JSON file and written back whole
 * after each accepted change. Opening first clears old temporaries, then the constructor reads the
 * file under a size cap and runs it through a SAX reader, whose values are taken over only if the
 * whole parse succeeds. A damaged file is moved aside. If that fails, or the file cannot be read,
 * saving_ turns false for the rest of the run and changes reach memory only.
 */
#include "os/preferences.h"

#include <chrono>

#include "os/atomic_file.h"
#include "os/data_dir.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

namespace sw {
namespace {

using Json = nlohmann::json;

// Our own files are a few hundred bytes; anything near this size is not ours.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
// Keys are names like "Max_Stage"; a longer one is kept in memory only, so it cannot make every
// later save exceed the file cap.
constexpr std::size_t kMaxKeyBytes = 1024;

void report(const LogSink& log, const std::string& line, bool isError) noexcept {
  if (!log) return;
  try {
    log(line, isError);
  } catch (...) {
    // A throwing sink must not turn a logged problem into a crash.
  }
}

// Decodes one sequence at a time, choosing its length from the lead byte. 0xC0 and 0xC1 could only
// start overlong forms and 0xF5 upwards only values past U+10FFFF, so they are refused as leads,
// like a stray continuation byte.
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
    // Refuses a sequence cut off by the end of the text before its missing bytes are read; i is
    // below n here, so the subtraction cannot wrap.
    if (n - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      codePoint = (codePoint << 6) | (s[i + k] & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 decodes to 0, which is below 0x800 and
    // so overlong, and ED A0 80 decodes to 0xD800, a surrogate.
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
  // The parser sends negative numbers here and the others to number_unsigned, so each checks its
  // range before narrowing: -2147483648 is accepted here, 2147483648 is refused there.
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
    // A nested object is refused while inObject_ is still true, so the reason given is a value
    // that is not an integer.
    if (inObject_ || finished_) return notInteger();
    inObject_ = true;
    return true;
  }
  bool key(std::string& key) {
    if (!isValidUtf8(key)) return refuse("a key is not valid UTF-8");
    if (key.size() > kMaxKeyBytes)
      return refuse("a key is longer than " + std::to_string(kMaxKeyBytes) + " bytes");
    // Caught at the key because store() would silently overwrite: in {"a":1,"a":2} the first value
    // is already in the map when the second "a" arrives.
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
    // A bare top-level number such as 5 gets here without any object having been opened.
    if (!inObject_) return refuse("it is not a JSON object");
    values_[key_] = value;
    return true;
  }
  bool notInteger() { return refuse(inObject_ ? "a value is not an integer" : "it is not a JSON object"); }
  // Returning false is what makes the parser stop. The first reason is kept, so a later refusal
  // cannot hide the original cause.
  bool refuse(std::string reason) {
    if (reason_.empty()) reason_ = std::move(reason);
    return false;
  }

  Values values_;
  // Set by key() and used by the store() call for the value that follows it.
  std::string key_;
  std::string reason_;
  bool inObject_ = false;
  bool finished_ = false;
};

// Reads are answered from values_ alone. The file is loaded only in the constructor, so an edit
// made to it by another program during the run is lost at the next successful save.
class FilePreferences final : public PreferenceStore {
 public:
  FilePreferences(std::filesystem::path file, LogSink log) : file_(std::move(file)), log_(std::move(log)) {
    load();
  }

  int32_t getInt(const std::string& key) const override {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
  }

  bool setInt(const std::string& key, int32_t value) override {
    try {
      // Changed before any check or write, so a value whose save failed is written along with the
      // next save that succeeds.
      values_[key] = value;
      if (!isSaveableKey(key)) {
        report(log_,
               "preference key is not valid UTF-8 or longer than " + std::to_string(kMaxKeyBytes) +
                   " bytes; its value is kept for this run only",
               true);
        return false;
      }
      // With saving_ off this returns false without a log line, because stopSaving has already
      // reported it once.
      return saving_ && save();
    } catch (const std::exception& e) {
      report(log_, "cannot save preferences to " + file_.string() + ": " + e.what(), true);
    } catch (...) {
      report(log_, "cannot save preferences to " + file_.string(), true);
    }
    return false;
  }

  bool hasKey(const std::string& key) const override { return values_.count(key) != 0; }
  std::map<std::string, int32_t> entries() const override { return values_; }

 private:
  void load() {
    if (file_.empty() || !file_.has_filename()) {
      stopSaving("preference file name \"" + file_.string() + "\" names no file");
      return;
    }
    const FileRead read = readCapped(file_, kMaxFileBytes);
    switch (read.outcome) {
      case FileRead::Outcome::kMissing:
        // A missing file is no error: the map stays empty and saving stays on, so the first save
        // creates it.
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
      // The last two arguments make the parse strict: true refuses anything but whitespace after
      // the object, false refuses comments.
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

  // Saving stays on after a successful move, since the damaged content now has another name and
  // the next save cannot overwrite it.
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
      // The JSON library's dump throws on invalid UTF-8, so a single bad key left in would make
      // every later save fail.
      if (isSaveableKey(key)) object[key] = value;
    }
    return object.dump() + "\n";
  }

  bool save() {
    const std::string text = serialize();
    // The same cap as in load(): a larger file would be written now but set aside as too large at
    // the next start. Exactly kMaxFileBytes passes both.
    if (text.size() > kMaxFileBytes) {
      report(log_,
             "cannot save preferences to " + file_.string() + ": they would exceed " +
                 std::to_string(kMaxFileBytes) + " bytes",
             true);
      return false;
    }
    if (auto problem = replaceFile(file_, text)) {
      report(log_, "cannot save preferences to " + file_.string() + ": " + *problem, true);
      return false;
    }
    return true;
  }

  std::filesystem::path file_;
  LogSink log_;
  std::map<std::string, int32_t> values_;
  bool saving_ = true;
};

}  // namespace

std::unique_ptr<PreferenceStore> openPreferenceFile(const std::filesystem::path& file, LogSink log) {
  // A game killed while saving leaves its temporary file: those of earlier runs go now.
  constexpr auto kStaleAfter = std::chrono::minutes(1);
  // Temporaries are recognised by the file's own name, so there is nothing to look for without
  // one. One younger than a minute stays until a later opening.
  if (!file.empty() && file.has_filename()) removeStaleTemporaries(file, kStaleAfter);
  return std::make_unique<FilePreferences>(file, std::move(log));
}

std::filesystem::path defaultPreferencePath() {
  const std::filesystem::path folder = userDataDir();
  // Joining onto an empty folder would give a relative path in the working folder; the empty path
  // instead makes the store keep values in memory only.
  return folder.empty() ? folder : folder / "preferences.json";
}

}  // namespace sw
