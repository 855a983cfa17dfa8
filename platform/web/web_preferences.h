#pragma once
// Preferences in the browser's storage. The desktop's preference file (os/preferences.h) runs
// unchanged on the module's in-memory file system, so the rules are the same: integers by key,
// written whole at every change, a damaged record set aside (never overwritten) and read as
// empty. The page's storage holds the file's text under one key, and each set-aside copy under
// that key plus ".damaged-N"; they go into the file system before the store opens and come back
// out after every change.
#include <memory>

#include "os/preferences.h"

namespace sw {

inline constexpr const char* kWebPreferenceKey = "stairwell/preferences.json";

std::unique_ptr<PreferenceStore> openWebPreferences(LogSink log);

}  // namespace sw
