// An output file that appears under its name only when it is complete: the
// text goes to a temporary file in the same folder (TemporaryFile: unnamed
// where the file system allows it), which Commit puts into place at once.
// Until then an existing file of that name is untouched, and a writer that
// fails or is killed leaves neither a half-written file there nor its
// temporary file. A name that is a symbolic link is written through to the
// link's target, and a file that is replaced keeps its permissions.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "formats/files/temporary_file.h"

namespace tellix {

class ReplacingFile {
 public:
  // Creates the temporary file; check ok() before writing.
  explicit ReplacingFile(const std::filesystem::path& path);
  // Removes the temporary file unless it was committed.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  bool ok() const { return stream_.is_open() && stream_.good(); }
  // Binary mode: what is written is what the file holds.
  std::ostream& stream() { return stream_; }

  // A name of the temporary file, for a writer that takes a path rather
  // than a stream (a library): it writes there by name, and Commit then puts
  // the file into place.
  const std::filesystem::path& temporaryPath() const { return temporary_->path(); }

  // Flushes the file and puts it into place, with the permissions of the
  // file it replaces, else those a newly created file would get. False (and
  // an error text) on failure.
  bool Commit(std::string* error = nullptr);

 private:
  std::filesystem::path target_;  // the path with its symbolic links followed
  std::optional<mode_t> replacedMode_;
  std::optional<TemporaryFile> temporary_;
  std::ofstream stream_;
};

}  // namespace tellix
