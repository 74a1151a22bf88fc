#include "formats/files/replacing_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace tellix {
namespace {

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

// The mode the file gets: that of the file it replaces, as rewriting that
// file in place would keep it, else what open() would give a new file (rw
// for all, less the umask).
mode_t FinalMode(const std::filesystem::path& path) {
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
    return existing.st_mode & 07777;
  return 0666 & ~CurrentUmask();
}

}  // namespace

ReplacingFile::ReplacingFile(const std::filesystem::path& path) : path_(path) {
  std::string pattern =
      (path.has_parent_path() ? path.parent_path() / "" : std::filesystem::path()).string() + "." +
      path.filename().string() + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return;
  close(fd);
  temporary_ = name.data();
  stream_.open(temporary_, std::ios::binary | std::ios::out | std::ios::trunc);
}

ReplacingFile::~ReplacingFile() {
  if (committed_ || temporary_.empty()) return;
  stream_.close();
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

bool ReplacingFile::Commit(std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!stream_.is_open()) return fail("cannot create a file in " + path_.parent_path().string());
  stream_.flush();
  const bool written = stream_.good();
  stream_.close();
  if (!written || stream_.fail()) return fail("cannot write " + temporary_.string());
  if (chmod(temporary_.c_str(), FinalMode(path_)) != 0) return fail(std::strerror(errno));
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) return fail(std::strerror(errno));
  committed_ = true;
  return true;
}

}  // namespace tellix
