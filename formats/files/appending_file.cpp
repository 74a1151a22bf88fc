#include "formats/files/appending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "formats/files/replacing_file.h"
#include "formats/textio/line_end.h"

namespace tellix {
namespace {

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

AppendingFile::AppendingFile(const std::filesystem::path& path) {
  if (const auto refused = RefusedOutput(path)) {
    error_ = *refused;
    return;
  }
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    // A FIFO or a device may be writable only.
    fd_ = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  }
  if (fd_ < 0) {
    error_ = std::string("cannot open the file: ") + std::strerror(errno);
    return;
  }
  struct stat info {};
  regular_ = fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
}

AppendingFile::~AppendingFile() {
  if (fd_ >= 0) close(fd_);
}

bool AppendingFile::Append(std::string_view text, std::string* error) {
  auto fail = [&](int code) {
    if (error) *error = std::string("cannot write the file: ") + std::strerror(code);
    return false;
  };
  if (fd_ < 0) {
    if (error) *error = error_;
    return false;
  }
  if (!regular_) return WriteAll(fd_, text) || fail(errno);
  struct stat info {};
  if (fstat(fd_, &info) != 0) return fail(errno);
  const off_t size = info.st_size;
  char last = '\n';
  if (size > 0 && pread(fd_, &last, 1, size - 1) != 1) return fail(errno);
  const std::string piece =
      (last == '\n' ? std::string() : std::string(kLineEnd)) + std::string(text);
  if (WriteAll(fd_, piece)) return true;
  const int code = errno;
  if (ftruncate(fd_, size) != 0) {
    if (error)
      *error = std::string("cannot write the file, nor take back the part written: ") +
               std::strerror(code);
    return false;
  }
  return fail(code);
}

}  // namespace tellix
