// Removes a private work folder, with whatever files are in it, or a
// single file (an output not yet complete) when the process is ended by
// SIGTERM, SIGINT or SIGHUP, so that an interrupted program or batch leaves nothing
// behind. The signal then ends the process as it would have without the
// handler.
#pragma once

#include <filesystem>

namespace tellix {

class RemovalOnSignal {
 public:
  // Registers `path`, a file or a folder without sub-folders, until the
  // object goes. At most kMaxFolders paths are registered at one time;
  // beyond that a path is only removed by its owner.
  explicit RemovalOnSignal(const std::filesystem::path& path);
  ~RemovalOnSignal();
  RemovalOnSignal(const RemovalOnSignal&) = delete;
  RemovalOnSignal& operator=(const RemovalOnSignal&) = delete;

  static constexpr int kMaxFolders = 256;

 private:
  int slot_ = -1;
};

}  // namespace tellix
