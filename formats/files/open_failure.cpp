#include "formats/files/open_failure.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tellix {

std::string OpenFailureReason(const std::filesystem::path& path) {
  std::error_code error;
  // A folder opens for reading, but no program reads one as its file.
  if (std::filesystem::is_directory(path, error)) return std::generic_category().message(EISDIR);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::generic_category().message(errno);
  ::close(fd);
  return {};
}

}  // namespace tellix
