/*
 * Appends pieces of text to a descriptor held open for the object's life. The constructor keeps
 * any failure in opened_, which Append returns again while there is no descriptor. For a regular
 * file, Append notes the size, adds a missing line end and cuts back to that size on failure;
 * other files are just written to.
 */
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

Status CannotWrite(std::string_view what, int code) {
  return Status(StatusCode::CannotWrite, std::string(what) + ": " + std::strerror(code));
}

// A write may take part of the text, so the rest is sent again; on false, errno holds the cause
// unless write returned 0.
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
  if (opened_ = AcceptedOutput(path); !opened_.ok()) return;
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    // A FIFO or a device may be writable only.
    fd_ = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  }
  if (fd_ < 0) {
    opened_ = CannotWrite("cannot open the file", errno);
    return;
  }
  struct stat info {};
  regular_ = fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
}

AppendingFile::~AppendingFile() {
  if (fd_ >= 0) close(fd_);
}

Status AppendingFile::Append(std::string_view text) {
  constexpr std::string_view kCannotWrite = "cannot write the file";
  if (fd_ < 0) return opened_;
  if (!regular_) return WriteAll(fd_, text) ? Status() : CannotWrite(kCannotWrite, errno);
  struct stat info {};
  if (fstat(fd_, &info) != 0) return CannotWrite(kCannotWrite, errno);
  const off_t size = info.st_size;
  char last = '\n';
  // pread is why the file is opened for reading too. An empty file keeps the preset '\n' and gets
  // no line end.
  if (size > 0 && pread(fd_, &last, 1, size - 1) != 1) return CannotWrite(kCannotWrite, errno);
  const std::string piece =
      (last == '\n' ? std::string() : std::string(kLineEnd)) + std::string(text);
  if (WriteAll(fd_, piece)) return Status();
  // Saved first, because ftruncate may overwrite errno.
  const int code = errno;
  if (ftruncate(fd_, size) != 0)
    return CannotWrite("cannot write the file, nor take back the part written", code);
  return CannotWrite(kCannotWrite, code);
}

}  // namespace tellix
