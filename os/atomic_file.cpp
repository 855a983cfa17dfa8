#include "os/atomic_file.h"

#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace sw {

namespace {

constexpr int kMaxMoveAsideAttempts = 10000;

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

std::string errnoText(int error) { return std::generic_category().message(error); }

FileRead readCapped(const std::filesystem::path& file, std::size_t maxBytes) {
  FileRead result;
  // O_NONBLOCK: a FIFO left at the path must not hang the game at start.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return result;
    result.outcome = FileRead::Outcome::kUnreadable;
    result.error = errnoText(error);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.outcome = FileRead::Outcome::kUnreadable;
    result.error = "it is not a regular file";
    ::close(fd);
    return result;
  }
  if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
    result.outcome = FileRead::Outcome::kTooLarge;
    ::close(fd);
    return result;
  }
  // Read one byte past the cap so a file that grew after fstat is still caught.
  std::string text(maxBytes + 1, '\0');
  std::size_t used = 0;
  while (used < text.size()) {
    const ssize_t got = ::read(fd, text.data() + used, text.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.outcome = FileRead::Outcome::kUnreadable;
      result.error = errnoText(errno);
      ::close(fd);
      return result;
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (used > maxBytes) {
    result.outcome = FileRead::Outcome::kTooLarge;
    return result;
  }
  text.resize(used);
  result.outcome = FileRead::Outcome::kRead;
  result.text = std::move(text);
  return result;
}

namespace {
// A rename that fails on an existing target (EEXIST).
int renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#else
  // The browser's in-memory file system has no such rename, and one thread only: nothing can
  // take the name between the look and the rename.
  struct stat info;
  if (::lstat(to.c_str(), &info) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(from.c_str(), to.c_str());
#endif
}
}  // namespace

// Renames without ever replacing an existing file. Returns the new name, or empty on failure.
std::filesystem::path moveAside(const std::filesystem::path& file, std::string& error) {
  for (int n = 1; n <= kMaxMoveAsideAttempts; ++n) {
    std::filesystem::path target = file;
    target += ".damaged-" + std::to_string(n);
    if (renameWithoutReplacing(file, target) == 0) return target;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) {
      error = errnoText(errno);
      return {};
    }
    // Some file systems cannot rename without replacing; a hard link fails on an existing name.
    if (::link(file.c_str(), target.c_str()) == 0) {
      ::unlink(file.c_str());
      return target;
    }
    if (errno == EEXIST) continue;
    error = errnoText(errno);
    return {};
  }
  error = "no free name";
  return {};
}

int removeStaleTemporaries(const std::filesystem::path& file,
                           std::filesystem::file_time_type::duration olderThan) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const std::string prefix = "." + file.filename().string() + ".tmp-";
  constexpr size_t kSuffix = 6;  // mkostemp's XXXXXX
  const auto now = std::filesystem::file_time_type::clock::now();
  std::error_code ec;
  int removed = 0;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + kSuffix || name.rfind(prefix, 0) != 0) continue;
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc) || now - it->last_write_time(fileEc) < olderThan || fileEc) continue;
    if (std::filesystem::remove(it->path(), fileEc)) ++removed;
  }
  return removed;
}

namespace {

// Makes a folder's new entry durable: a created folder is only there after a crash once the
// folder holding it is flushed too.
void flushFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Creates FOLDER and the missing folders above it, flushing the parent of each one made.
std::error_code createFolders(const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> missing;
  for (auto f = folder; !f.empty() && !std::filesystem::exists(f, ec); f = f.parent_path()) {
    missing.push_back(f);
    if (f == f.parent_path()) break;
  }
  std::filesystem::create_directories(folder, ec);
  if (ec) return ec;
  for (const auto& made : missing) flushFolder(made.has_parent_path() ? made.parent_path() : ".");
  return {};
}

}  // namespace

std::optional<std::string> replaceFile(const std::filesystem::path& file, const std::string& text) {
  std::optional<std::string> problem;
  const auto fail = [&](const std::string& what, int error) {
    if (!problem) problem = what + (error != 0 ? ": " + errnoText(error) : std::string());
  };
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  if (std::error_code ec = createFolders(folder)) {
    fail("cannot create folder " + folder.string(), ec.value());
    return problem;
  }

  // Hidden and distinct from the real name, so a leftover of a killed write is never read.
  std::string pattern = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    fail("cannot create a temporary file in " + folder.string(), errno);
    return problem;
  }
  const auto discard = [&](const std::string& what) {
    const int error = errno;
    ::unlink(pattern.c_str());
    fail(what, error);
  };
  if (!writeAll(fd, text)) {
    const int error = errno;
    ::close(fd);
    errno = error;
    discard("cannot write " + pattern);
    return problem;
  }
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    discard("cannot flush " + pattern);
    return problem;
  }
  if (::close(fd) != 0) {
    discard("cannot close " + pattern);
    return problem;
  }
  if (::rename(pattern.c_str(), file.c_str()) != 0) {
    discard("cannot replace the file");
    return problem;
  }
  // Makes the rename itself durable; some file systems cannot flush folders (EINVAL).
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) {
    fail("cannot open folder " + folder.string() + " to flush it", errno);
    return problem;
  }
  if (::fsync(folderFd) != 0 && errno != EINVAL) fail("cannot flush folder " + folder.string(), errno);
  ::close(folderFd);
  return problem;
}

}  // namespace sw
