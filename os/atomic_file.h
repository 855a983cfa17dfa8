#pragma once
// Files that survive a kill at any moment: reads capped in size (a FIFO or a huge file at the
// path cannot hang or flood the game), damaged files moved aside without overwriting anything,
// and whole-file replacement through a flushed temporary file and a rename.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace sw {

struct FileRead {
  enum class Outcome { kMissing, kRead, kTooLarge, kUnreadable };
  Outcome outcome = Outcome::kMissing;
  std::string text;
  std::string error;
};

// Reads FILE whole unless it is larger than MAXBYTES or no regular file.
FileRead readCapped(const std::filesystem::path& file, std::size_t maxBytes);

// Renames FILE to FILE.damaged-N (the first free N) without ever replacing an existing file.
// Returns the new name, or empty on failure with ERROR set.
std::filesystem::path moveAside(const std::filesystem::path& file, std::string& error);

// Replaces FILE with TEXT atomically, creating its folders: a kill at any moment leaves the old
// or the new content. Returns what failed ("cannot write X: reason"), or nothing.
std::optional<std::string> replaceFile(const std::filesystem::path& file, const std::string& text);

// Removes what killed writes of FILE left behind: its hidden temporary files (".NAME.tmp-XXXXXX")
// older than OLDER_THAN, so that a write under way in another instance is left alone. Returns how
// many were removed.
int removeStaleTemporaries(const std::filesystem::path& file,
                           std::filesystem::file_time_type::duration olderThan);

// The text of an errno value.
std::string errnoText(int error);

}  // namespace sw
