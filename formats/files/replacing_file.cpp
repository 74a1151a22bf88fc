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

constexpr const char* kCannotWriteText = "cannot write the file";
// As std::ofstream opens for writing: created or emptied.
constexpr int kWriting = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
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

Status CannotWrite(std::string message) {
  return Status(StatusCode::CannotWrite, std::move(message));
}

// A rename is durable only once its folder is on the disk. A file system
// that cannot flush a folder says so with EINVAL; there is nothing more to do.
Status SyncFolder(const fs::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = fd >= 0 && (fsync(fd) == 0 || errno == EINVAL);
  if (synced) {
    close(fd);
    return Status();
  }
  const Status failure =
      CannotWrite("cannot flush the folder " + folder.string() + ": " + std::strerror(errno));
  if (fd >= 0) close(fd);
  return failure;
}

}  // namespace

Status AcceptedOutput(const fs::path& path) {
  struct stat existing {};
  if (stat(path.c_str(), &existing) != 0) return Status();
  if (S_ISBLK(existing.st_mode)) return CannotWrite(kBlockDeviceText);
  if (S_ISSOCK(existing.st_mode)) return CannotWrite(kSocketText);
  if (IsProtectedInput(path)) return CannotWrite(kInputText);
  return Status();
}

ReplacingFile::ReplacingFile(const fs::path& path) : target_(LinkTarget(path)) {
  struct stat existing {};
  const bool exists = stat(target_.c_str(), &existing) == 0;
  if (exists && S_ISREG(existing.st_mode)) replacedMode_ = existing.st_mode & 07777;
  if (exists && (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode))) kind_ = Kind::Stream;
  if (opened_ = AcceptedOutput(target_); !opened_.ok()) kind_ = Kind::Refused;
  switch (kind_) {
    case Kind::File:
      temporary_.emplace(target_.parent_path(), "." + target_.filename().string() + ".");
      if (temporary_->ok()) buffer_.Open(open(temporary_->path().c_str(), kWriting, 0600), errno);
      if (!buffer_.isOpen())
        opened_ = CannotWrite("cannot create a file in " + target_.parent_path().string());
      break;
    case Kind::Stream:
      buffer_.Open(open(target_.c_str(), kWriting, 0666), errno);
      if (!buffer_.isOpen())
        opened_ = CannotWrite(std::string("cannot open the file: ") + std::strerror(errno));
      break;
    case Kind::Refused:
      break;
  }
}

ReplacingFile::~ReplacingFile() = default;

const fs::path& ReplacingFile::writePath() const {
  return kind_ == Kind::File ? temporary_->path() : target_;
}

Status ReplacingFile::Commit() {
  if (!opened_.ok()) return opened_;
  const bool closed = buffer_.Close();
  const auto failed = [](const std::string& reason) {
    return CannotWrite(std::string(kCannotWriteText) + ": " + reason);
  };
  // A stream in error without a failed write was failed by its writer.
  if (!closed || !stream_.good())
    return failed(std::strerror(buffer_.error() ? buffer_.error() : EIO));
  if (kind_ == Kind::Stream) return Status();
  if (const Status synced = temporary_->Sync(); !synced.ok()) return failed(synced.message());
  if (const Status moded = temporary_->SetMode(replacedMode_.value_or(NewFileMode())); !moded.ok())
    return failed(moded.message());
  // Nothing may fail for want of memory once the file is in place.
  const fs::path folder = target_.parent_path();
  if (const Status moved = temporary_->MoveTo(target_); !moved.ok()) return failed(moved.message());
  return SyncFolder(folder);
}

}  // namespace tellix
