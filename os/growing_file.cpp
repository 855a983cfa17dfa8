/*
 * Holds one write-only descriptor from construction until the first failed write or destruction.
 * Its value is the only state: below zero means that opening or an earlier append failed, and
 * later appends are refused.
 */
#include "os/growing_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "os/atomic_file.h"

namespace sw {

GrowingFile::GrowingFile(const std::filesystem::path& file, std::string& error) : path_(file) {
  std::error_code ec;
  // A failure here is not reported by itself; if the folder is still missing, the open below fails
  // and sets the error.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) error = "cannot write " + file.string() + ": " + errnoText(errno);
}

GrowingFile::~GrowingFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> GrowingFile::append(std::string_view bytes) {
  if (fd_ < 0) return "cannot write " + path_.string() + ": it is closed after an earlier failure";
  while (!bytes.empty()) {
    ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A zero result counts as failure, since retrying it could loop forever.
    if (written <= 0) {
      std::string why = written < 0 ? errnoText(errno) : std::string("nothing written");
      ::close(fd_);
      fd_ = -1;
      return "cannot write " + path_.string() + ": " + why;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return std::nullopt;
}

}  // namespace sw
