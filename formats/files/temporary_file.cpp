#include "formats/files/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string_view>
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

// The names beside `destination` for the moment between linking and
// renaming: ".NAME.<pid>.<16 hex digits>", fresh each time, carrying the
// process id so that one left by a process killed in that moment is told
// from a live process's.
std::string LinkPrefix(const fs::path& destination) {
  return "." + destination.filename().string() + ".";
}

fs::path LinkName(const fs::path& destination) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  char suffix[18];
  std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(random()));
  return destination.parent_path() / (LinkPrefix(destination) + std::to_string(getpid()) + suffix);
}

// The process id of a link name of `prefix`, or 0 for any other name.
pid_t LinkOwner(std::string_view name, std::string_view prefix) {
  constexpr std::size_t kHexDigits = 16;
  if (name.substr(0, prefix.size()) != prefix) return 0;
  pid_t pid = 0;
  std::size_t at = prefix.size();
  for (; at < name.size() && name[at] >= '0' && name[at] <= '9' && pid < 1'000'000'000; ++at)
    pid = pid * 10 + (name[at] - '0');
  if (at == prefix.size() || at >= name.size() || name[at] != '.' ||
      name.size() != at + 1 + kHexDigits)
    return 0;
  for (++at; at < name.size(); ++at)
    if (!std::isxdigit(static_cast<unsigned char>(name[at]))) return 0;
  return pid;
}

// A process killed between linking and renaming leaves its link; the next
// file moved into that place removes those of this user's processes that
// are gone. Read with the system's calls, which fail rather than throw.
void RemoveLinksOfEndedProcesses(const fs::path& destination) {
  const std::string prefix = LinkPrefix(destination);
  DIR* folder = opendir(FolderOf(destination.parent_path()).c_str());
  if (!folder) return;
  while (const dirent* entry = readdir(folder)) {
    const pid_t owner = LinkOwner(entry->d_name, prefix);
    struct stat info {};
    if (owner <= 0 || fstatat(dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode) || info.st_uid != getuid() || kill(owner, 0) == 0 || errno != ESRCH)
      continue;
    unlinkat(dirfd(folder), entry->d_name, 0);
  }
  closedir(folder);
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
  RemoveLinksOfEndedProcesses(destination);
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
