#include "formats/files/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "formats/files/protected_inputs.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// Links may lead to links; past this many the name is taken as it is.
constexpr int kMaxLinks = 40;

constexpr const char* kInputText = "an input file of the command; it is left as it is";
constexpr const char* kBlockDeviceText =
    "a block device; an output goes to a file, a FIFO or a character device";
constexpr const char* kSocketText =
    "a socket; an output goes to a file, a FIFO or a character device";

// The process's umask, read without changing it: umask() can only be read by
// setting it, and a batch that replaces files on several threads at once
// would then see, and put back, another thread's passing 0, leaving every
// later file writable by all.
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  static const mode_t atStart = [] {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
  }();
  return atStart;
}

// The mode open() would give a new file: rw for all, less the umask.
mode_t NewFileMode() {
  return 0666 & ~CurrentUmask();
}

// The file a name leads to: each symbolic link replaced by its target, also
// when the last target does not exist yet.
fs::path LinkTarget(const fs::path& path) {
  fs::path target = path;
  std::error_code error;
  for (int links = 0; links < kMaxLinks && fs::is_symlink(target, error); ++links) {
    const fs::path next = fs::read_symlink(target, error);
    if (error) return path;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return fs::is_symlink(target, error) ? path : target;
}

// A rename is durable only once its folder is on the disk. A file system
// that cannot flush a folder says so with EINVAL; there is nothing more to do.
bool SyncFolder(const fs::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0 || errno == EINVAL;
  close(fd);
  return synced;
}

}  // namespace

std::optional<std::string> RefusedOutput(const fs::path& path) {
  struct stat existing {};
  if (stat(path.c_str(), &existing) != 0) return std::nullopt;
  if (S_ISBLK(existing.st_mode)) return kBlockDeviceText;
  if (S_ISSOCK(existing.st_mode)) return kSocketText;
  if (IsProtectedInput(path)) return kInputText;
  return std::nullopt;
}

ReplacingFile::ReplacingFile(const fs::path& path) : target_(LinkTarget(path)) {
  struct stat existing {};
  const bool exists = stat(target_.c_str(), &existing) == 0;
  if (exists && S_ISREG(existing.st_mode)) replacedMode_ = existing.st_mode & 07777;
  if (exists && (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode))) kind_ = Kind::Stream;
  if (const auto refused = RefusedOutput(target_)) {
    kind_ = Kind::Refused;
    error_ = *refused;
  }
  switch (kind_) {
    case Kind::File:
      temporary_.emplace(target_.parent_path(), "." + target_.filename().string() + ".");
      if (temporary_->ok())
        stream_.open(temporary_->path(), std::ios::binary | std::ios::out | std::ios::trunc);
      if (!stream_.is_open()) error_ = "cannot create a file in " + target_.parent_path().string();
      break;
    case Kind::Stream:
      stream_.open(target_, std::ios::binary | std::ios::out);
      if (!stream_.is_open()) error_ = std::string("cannot open the file: ") + std::strerror(errno);
      break;
    case Kind::Refused:
      break;
  }
}

ReplacingFile::~ReplacingFile() = default;

const fs::path& ReplacingFile::writePath() const {
  return kind_ == Kind::File ? temporary_->path() : target_;
}

bool ReplacingFile::Commit(std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!stream_.is_open()) return fail(error_);
  stream_.flush();
  const bool written = stream_.good();
  stream_.close();
  if (!written || stream_.fail()) return fail("cannot write " + target_.string());
  if (kind_ == Kind::Stream) return true;
  if (!temporary_->Sync())
    return fail("cannot write " + target_.string() + ": " + std::strerror(errno));
  temporary_->SetMode(replacedMode_.value_or(NewFileMode()));
  // Nothing may fail for want of memory once the file is in place.
  const fs::path folder = target_.parent_path();
  if (!temporary_->MoveTo(target_, error)) return false;
  if (!SyncFolder(folder))
    return fail("cannot flush the folder " + folder.string() + ": " + std::strerror(errno));
  return true;
}

}  // namespace tellix
