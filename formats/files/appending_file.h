// A file that text is appended to in whole pieces (a batch's records, image
// after image): each Append goes out in one write, and one that fails is
// taken back, the file cut to its size before, so that the file always ends
// with the last whole piece. A file that does not end with a line end gets
// one before the first piece, so that its last line and the new text do not
// run together. A name that leads to an input of the running command, a
// block device or a socket is refused, as ReplacingFile refuses it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "formats/status.h"

namespace tellix {

class AppendingFile {
 public:
  // Opens the file, creating it when missing; check opened().
  explicit AppendingFile(const std::filesystem::path& path);
  ~AppendingFile();
  AppendingFile(const AppendingFile&) = delete;
  AppendingFile& operator=(const AppendingFile&) = delete;

  // Success when the file is open, else why not (the name not included).
  const Status& opened() const { return opened_; }

  // Appends `text`; when it cannot be written whole, says why, and nothing
  // of it is left in a regular file.
  Status Append(std::string_view text);

 private:
  int fd_ = -1;
  bool regular_ = false;  // only a regular file can be cut back
  Status opened_;
};

}  // namespace tellix
