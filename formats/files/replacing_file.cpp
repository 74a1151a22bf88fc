#include "formats/files/replacing_file.h"

#include <sys/stat.h>

#include <fstream>
#include <string>

namespace tellix {
namespace {

namespace fs = std::filesystem;

// Links may lead to links; past this many the name is taken as it is.
constexpr int kMaxLinks = 40;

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

}  // namespace

ReplacingFile::ReplacingFile(const fs::path& path) : target_(LinkTarget(path)) {
  struct stat replaced {};
  if (stat(target_.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode))
    replacedMode_ = replaced.st_mode & 07777;
  temporary_.emplace(target_.parent_path(), "." + target_.filename().string() + ".");
  if (temporary_->ok())
    stream_.open(temporary_->path(), std::ios::binary | std::ios::out | std::ios::trunc);
}

ReplacingFile::~ReplacingFile() = default;

bool ReplacingFile::Commit(std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!stream_.is_open()) return fail("cannot create a file in " + target_.parent_path().string());
  stream_.flush();
  const bool written = stream_.good();
  stream_.close();
  if (!written || stream_.fail()) return fail("cannot write " + target_.string());
  temporary_->SetMode(replacedMode_.value_or(NewFileMode()));
  return temporary_->MoveTo(target_, error);
}

}  // namespace tellix
