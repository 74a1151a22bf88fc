#include "formats/files/replacing_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tellix {
namespace {

// The mode the file gets: that of the file it replaces, as rewriting that
// file in place would keep it, else what open() would give a new file (rw
// for all, less the umask).
mode_t FinalMode(const std::filesystem::path& path) {
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
    return existing.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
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
