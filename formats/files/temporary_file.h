// A work file that disappears with the process. Where the file system
// allows it the file never has a name (O_TMPFILE): nothing is left behind
// even when the process is killed, and MoveTo links it into place. Else it
// is a fresh "<prefix>XXXXXX" in the folder, removed by the destructor and
// when SIGTERM, SIGINT or SIGHUP ends the process (RemovalOnSignal).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "formats/files/removal_on_signal.h"
#include "formats/status.h"

namespace tellix {

class TemporaryFile {
 public:
  // Creates the file in `folder` with mode 0600; check ok().
  TemporaryFile(const std::filesystem::path& folder, const std::string& prefix);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool ok() const { return fd_ >= 0; }
  // Whether the file has no name (and so cannot be left behind).
  bool unnamed() const { return unnamed_; }
  // A name that opens the file while this object lives: "/proc/self/fd/N"
  // for an unnamed file. Writers may open it by name (and truncate it).
  const std::filesystem::path& path() const { return path_; }

  // Each failure below says why in the system's words ("Permission
  // denied"), for the caller to name the file.

  // Removes the file's name now (an unnamed file has none). The file stays
  // open until the object goes.
  Status Remove();
  // Flushes the file's data to the disk (fsync).
  Status Sync();
  // Sets the file's permission bits (not subject to the umask).
  Status SetMode(mode_t mode);
  // Gives the file the name `destination` in the same file system,
  // replacing what is there at once. On failure the file stays temporary.
  Status MoveTo(const std::filesystem::path& destination);

 private:
  int fd_ = -1;
  bool unnamed_ = false;
  bool nameGone_ = false;  // moved into place, or removed
  std::filesystem::path path_;
  std::optional<RemovalOnSignal> removal_;  // of a named file
};

}  // namespace tellix
