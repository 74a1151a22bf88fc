// Removes a private work folder, with whatever files are in it, or a
// temporary file when the process is ended by SIGTERM, SIGINT or SIGHUP, so
// that an interrupted program or batch leaves nothing behind. Files go
// before folders; the signal then ends the process as it would have without
// the handler (or runs the handler that was there before). SIGKILL cannot be
// caught: only a file that never had a name (TemporaryFile) survives that.
#pragma once

#include <filesystem>

namespace tellix {

class RemovalOnSignal {
 public:
  enum class Kind { Folder, File };

  // Registers `path` until the object goes; a folder must not hold
  // sub-folders. At most kMaxNames names are registered at one time; beyond
  // that a name is only removed by its owner.
  explicit RemovalOnSignal(const std::filesystem::path& path, Kind kind = Kind::Folder);
  ~RemovalOnSignal();
  RemovalOnSignal(const RemovalOnSignal&) = delete;
  RemovalOnSignal& operator=(const RemovalOnSignal&) = delete;

  static constexpr int kMaxNames = 256;

 private:
  int slot_ = -1;
};

}  // namespace tellix
