#pragma once
// The preferences the engine reads and writes (os/preferences.h: the store and its file), and
// the store that lives in memory.
#include <memory>

#include "os/preferences.h"

namespace sw {

// A store that lives in memory only (headless runs without a preference file).
std::unique_ptr<PreferenceStore> makeMemoryPreferences();

}  // namespace sw
