#include "formats/files/temporary_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace tellix {
namespace {

namespace fs = std::filesystem;

constexpr int kLinkAttempts = 100;

fs::path FolderOf(const fs::path& folder) {
  return folder.empty() ? fs::path(".") : folder;
}

// A failure of a system call, in the system's words.
Status SystemFailure(int code) {
  return Status(StatusCode::CannotWrite, std::strerror(code));
}

fs::path DescriptorPath(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

// A fresh name beside `destination` for the moment between linking and
// renaming.
fs::path LinkName(const fs::path& destination) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  char suffix[17];
  std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
  return destination.parent_path() / ("." + destination.filename().string() + "." + suffix);
}

}  // namespace

TemporaryFile::TemporaryFile(const fs::path& folder, const std::string& prefix) {
  fd_ = open(FolderOf(folder).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // The name under /proc must open it too, for writers that take a name.
  if (fd_ >= 0 && access(DescriptorPath(fd_).c_str(), W_OK) == 0) {
    unnamed_ = true;
    path_ = DescriptorPath(fd_);
    return;
  }
  if (fd_ >= 0) close(fd_);
  const std::string pattern = (FolderOf(folder) / (prefix + "XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = mkostemp(name.data(), O_CLOEXEC);  // mode 0600
  if (fd_ < 0) return;
  path_ = name.data();
  removal_.emplace(path_);
}

TemporaryFile::~TemporaryFile() {
  if (fd_ < 0) return;
  close(fd_);
  if (!unnamed_ && !nameGone_) unlink(path_.c_str());
}

Status TemporaryFile::Remove() {
  if (unnamed_ || nameGone_ || fd_ < 0) return Status();
  const bool removed = unlink(path_.c_str()) == 0 || errno == ENOENT;
  const int code = errno;
  removal_.reset();
  if (!removed) return SystemFailure(code);
  nameGone_ = true;
  return Status();
}

Status TemporaryFile::Sync() {
  if (fd_ < 0) return SystemFailure(EBADF);
  return fsync(fd_) == 0 ? Status() : SystemFailure(errno);
}

Status TemporaryFile::SetMode(mode_t mode) {
  if (fd_ < 0) return SystemFailure(EBADF);
  return fchmod(fd_, mode) == 0 ? Status() : SystemFailure(errno);
}

Status TemporaryFile::MoveTo(const fs::path& destination) {
  if (fd_ < 0) return SystemFailure(EBADF);
  if (!unnamed_) {
    if (std::rename(path_.c_str(), destination.c_str()) != 0) return SystemFailure(errno);
    removal_.reset();  // only now: a signal before the rename still removes the file
    nameGone_ = true;
    return Status();
  }
  // A link cannot replace a file, so the unnamed file gets a fresh name
  // beside the destination and that name is renamed over it.
  for (int attempt = 0; attempt < kLinkAttempts; ++attempt) {
    const fs::path linked = LinkName(destination);
    if (linkat(AT_FDCWD, path_.c_str(), AT_FDCWD, linked.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      return SystemFailure(errno);
    }
    if (std::rename(linked.c_str(), destination.c_str()) != 0) {
      const int code = errno;
      unlink(linked.c_str());
      return SystemFailure(code);
    }
    nameGone_ = true;
    return Status();
  }
  return SystemFailure(EEXIST);
}

}  // namespace tellix
