#pragma once
// A file written as it grows: each append goes straight to the operating system, so whatever
// was appended survives a kill of the program (a recording of the game as it is played).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sw {

class GrowingFile {
 public:
  // Creates FILE (replacing one that is there) and its folders; ERROR is set when it cannot.
  GrowingFile(const std::filesystem::path& file, std::string& error);
  ~GrowingFile();
  GrowingFile(const GrowingFile&) = delete;
  GrowingFile& operator=(const GrowingFile&) = delete;
  bool ok() const { return fd_ >= 0; }

  // Appends BYTES whole (retrying short writes); what failed, or nothing. After a failure the
  // file takes nothing more, so it never holds a line with a hole in it.
  std::optional<std::string> append(std::string_view bytes);
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

}  // namespace sw
