// The files the running command reads. No output may replace or extend one
// of them: ReplacingFile, through which every output is written, refuses a
// name that leads to a protected file, through links, other spellings of
// the path or a second hard link. Files are known by their identity (device
// and inode) at the moment they are protected.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace tellix {

class ProtectedInputs {
 public:
  ProtectedInputs() = default;
  // The protection ends with the object (a copy protects the same files).
  ~ProtectedInputs();
  ProtectedInputs(const ProtectedInputs& other);
  ProtectedInputs& operator=(const ProtectedInputs& other);

  // Protects the regular file that `path` names now; a name that leads to
  // no such file protects nothing.
  void Add(const std::filesystem::path& path);

 private:
  std::vector<std::pair<dev_t, ino_t>> files_;
};

// Whether `path` names a file some ProtectedInputs holds now.
bool IsProtectedInput(const std::filesystem::path& path);

}  // namespace tellix
