#include "core/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sw {

namespace {

// Closes the descriptor however the read ends.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

Result<std::string> readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes) {
  const std::string where = file.string();
  // Without blocking: a FIFO would otherwise wait for a writer for ever before the check below.
  FileDescriptor in{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (in.fd < 0) return Problem{where, std::string("cannot read the file: ") + std::strerror(errno)};
  struct stat info {};
  if (fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode))
    return Problem{where, S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file"};
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
    return Problem{where, "file larger than " + std::to_string(maxBytes) + " bytes"};
  std::string text;
  text.resize(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), maxBytes) + 1);
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = read(in.fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Problem{where, std::string("read failed: ") + std::strerror(errno)};
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    // A file that grows while it is read still stops at the cap.
    if (got > maxBytes) return Problem{where, "file larger than " + std::to_string(maxBytes) + " bytes"};
    if (got == text.size()) text.resize(std::min(text.size() * 2, maxBytes + 1));
  }
  text.resize(got);
  return text;
}

}  // namespace sw
