/*
 * Keeps integer preferences in a map that lasts as long as the store object, behind the same
 * interface as other stores.
 */
#include "engine/preferences.h"

#include <map>
#include <string>

namespace sw {

namespace {

class MemoryPreferences final : public PreferenceStore {
 public:
  int32_t getInt(const std::string& key) const override {
    // Looked up with find, so reading a missing key gives 0 without adding it; hasKey tells that
    // apart from a stored 0.
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
  }
  bool setInt(const std::string& key, int32_t value) override {
    try {
      values_[key] = value;
      return true;
    } catch (...) {
      return false;  // out of memory: the value is lost, the game goes on
    }
  }
  bool hasKey(const std::string& key) const override { return values_.count(key) != 0; }
  std::map<std::string, int32_t> entries() const override { return values_; }

 private:
  std::map<std::string, int32_t> values_;
};

}  // namespace

std::unique_ptr<PreferenceStore> makeMemoryPreferences() { return std::make_unique<MemoryPreferences>(); }

}  // namespace sw
