#pragma once
// The preference file: integers by key in a small JSON file under the user's data folder.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sw {

// Receives one debug-log line; isError is false for notices and warnings.
using LogSink = std::function<void(const std::string& line, bool isError)>;

// Integers by string key that outlive the run. Not thread-safe: one owner, one thread.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  // The value stored under key; a missing key reads 0.
  virtual int32_t getInt(const std::string& key) const = 0;
  // Stores the value at once (for a file store: the whole file is rewritten before returning).
  // Never throws; a failed write is logged and the value stays readable for this run. A key that
  // is not valid UTF-8 or is over 1024 bytes is logged and kept in memory only.
  // Returns whether the value is kept as the store promises (for a file store: in the file), so
  // that the game can tell the player that progress was not saved.
  virtual bool setInt(const std::string& key, int32_t value) = 0;
  // True when a value was read from the file or set in this run.
  virtual bool hasKey(const std::string& key) const = 0;
  // Every stored value by key (what a recording starts from).
  virtual std::map<std::string, int32_t> entries() const = 0;
};

// Opens a JSON preference file, {"Max_Stage": 4, "Stage": 3}; it and its folders are created on
// the first write, never just by opening. Every setInt replaces the file atomically, so a kill at
// any moment leaves either the old or the new values.
// A damaged file (not a JSON object of int32 values, keys not valid UTF-8 or over 1024 bytes,
// duplicate keys, nested values, over 1 MiB) is logged as a notice, renamed to FILE.damaged-N (the
// first free N, never overwriting anything) and read as empty. If the file cannot be read or moved
// aside, an error is logged and the store keeps values in memory only, so the unread file is not
// overwritten.
// @warning log may be empty; it is called from inside the store's own calls.
std::unique_ptr<PreferenceStore> openPreferenceFile(const std::filesystem::path& file, LogSink log);

// $XDG_DATA_HOME/stairwell/preferences.json if XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/stairwell/preferences.json (HOME from the user database if unset).
// Empty when no home folder can be found.
std::filesystem::path defaultPreferencePath();

}  // namespace sw
