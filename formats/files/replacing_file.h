// An output file that appears under its name only when it is complete: the
// text goes to a private temporary file in the same folder, which Commit
// renames into place. Until then an existing file of that name is untouched,
// and a writer that fails or is killed leaves no half-written file there.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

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

  // The temporary file's name, for a writer that takes a path rather than a
  // stream (a library): it writes there by name, and Commit then renames it.
  const std::filesystem::path& temporaryPath() const { return temporary_; }

  // Flushes and renames the temporary file into place, with the permissions
  // of the file it replaces, or those a newly created file would get. False
  // (and an error text) on failure; the old file is then as it was, and the
  // temporary file goes with the object.
  bool Commit(std::string* error = nullptr);

 private:
  std::filesystem::path path_;
  std::filesystem::path temporary_;
  std::ofstream stream_;
  bool committed_ = false;
};

}  // namespace tellix
