/*
 * Bridges the page's key and text storage to the file-based preference store. The constructor
 * turns stored records into files, opens the store on them and copies the outcome back. Reads go
 * straight to the store, while setInt changes the file first and then lets copyOut carry it to the
 * page.
 */
#include "platform/web/web_preferences.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/web/page_calls.h"

namespace sw {

namespace {

const std::filesystem::path kFolder = "/preferences";
const std::filesystem::path kFile = kFolder / "preferences.json";
constexpr int kMaxAsideCopies = 1000;

std::optional<std::string> stored(const std::string& key) {
  char* text = sw_page_storage_get(key.c_str());
  if (!text) return std::nullopt;
  // The page call hands over a malloc'd string, so it is copied and then freed. Null means no
  // record, which differs from an empty one.
  std::string copy(text);
  std::free(text);
  return copy;
}

std::optional<std::string> readWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeWhole(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

std::string asideName(int n) { return "preferences.json.damaged-" + std::to_string(n); }

class WebPreferences final : public PreferenceStore {
 public:
  explicit WebPreferences(LogSink log) : log_(std::move(log)) {
    std::error_code ec;
    std::filesystem::create_directories(kFolder, ec);
    // The set-aside copies first, so that a new one takes the next free number.
    for (int n = 1; n <= kMaxAsideCopies; ++n) {
      auto copy = stored(std::string(kWebPreferenceKey) + ".damaged-" + std::to_string(n));
      // Numbers must run without a gap, as the search ends at the first one missing. With copies 1
      // and 2 stored, asideCount_ ends at 2 and copyOut looks from 3.
      if (!copy) break;
      writeWhole(kFolder / asideName(n), *copy);
      asideCount_ = n;
    }
    if (auto text = stored(kWebPreferenceKey)) writeWhole(kFile, *text);
    store_ = openPreferenceFile(kFile, log_);
    // Opening may have set a damaged record aside, so the files are copied out at once and not at
    // the first change.
    copyOut();
  }

  int32_t getInt(const std::string& key) const override { return store_->getInt(key); }
  bool hasKey(const std::string& key) const override { return store_->hasKey(key); }
  std::map<std::string, int32_t> entries() const override { return store_->entries(); }
  bool setInt(const std::string& key, int32_t value) override {
    const bool inFile = store_->setInt(key, value);
    // copyOut stands first so that it runs even when the store reported a failure.
    return copyOut() && inFile;
  }

 private:
  // The file as it stands goes to the page's storage, and any copy set aside since; false when
  // the page's storage refused it.
  bool copyOut() {
    for (int n = asideCount_ + 1; n <= kMaxAsideCopies; ++n) {
      auto copy = readWhole(kFolder / asideName(n));
      if (!copy) break;
      sw_page_storage_set((std::string(kWebPreferenceKey) + ".damaged-" + std::to_string(n)).c_str(),
                          copy->c_str());
      asideCount_ = n;
    }
    auto text = readWhole(kFile);
    // No file, or the same text as last time, leaves nothing to save and counts as success.
    if (!text || *text == written_) return true;
    if (!sw_page_storage_set(kWebPreferenceKey, text->c_str())) {
      if (log_) log_("cannot save preferences in the browser's storage (full or turned off)", true);
      return false;
    }
    // Noted after the page accepted it, so a refused text is tried again at the next setInt.
    written_ = *text;
    return true;
  }

  LogSink log_;
  std::unique_ptr<PreferenceStore> store_;
  int asideCount_ = 0;
  std::string written_;
};

}  // namespace

std::unique_ptr<PreferenceStore> openWebPreferences(LogSink log) {
  return std::make_unique<WebPreferences>(std::move(log));
}

}  // namespace sw
