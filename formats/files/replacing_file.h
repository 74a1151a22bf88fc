// An output file that appears under its name only when it is complete: the
// text goes to a temporary file in the same folder (TemporaryFile: unnamed
// where the file system allows it), which Commit puts into place at once.
// Until then an existing file of that name is untouched, and a writer that
// fails or is killed leaves neither a half-written file there nor its
// temporary file. Commit flushes the file's data to the disk before the
// rename and the folder after it, so that after a power loss the name holds
// the old file or the whole new one. A name that is a symbolic link is
// written through to the link's target, and a file that is replaced keeps
// its permissions.
//
// What the name leads to decides how it is written:
// - nothing or a regular file: replaced as above;
// - a character device (/dev/null, a terminal) or a FIFO (a named pipe, or
//   /dev/stdout in a pipeline): written in place as a stream, with no
//   temporary file and nothing renamed, so a reader gets the text as it is
//   written (and, should the writer fail, what was written before);
// - a block device or a socket: refused, as is a file the running command
//   reads (ProtectedInputs); nothing is written.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <ostream>
#include <optional>
#include <string>

#include "formats/files/descriptor_buffer.h"
#include "formats/files/temporary_file.h"
#include "formats/status.h"

namespace tellix {

// Success when an output may be written under that name, else why it is
// refused (a block device, a socket, an input of the running command): for
// a command that hands the name to a library, which writes through a
// ReplacingFile of its own and can only say that it failed.
Status AcceptedOutput(const std::filesystem::path& path);

class ReplacingFile {
 public:
  // Creates the temporary file, or opens the stream; check opened() before
  // writing.
  explicit ReplacingFile(const std::filesystem::path& path);
  // Removes the temporary file unless it was committed.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Success when the file was created or opened, else why not (the
  // output's name not included).
  const Status& opened() const { return opened_; }
  // Binary mode: what is written is what the file holds.
  std::ostream& stream() { return stream_; }

  // The name to write to for a writer that takes a path rather than a
  // stream (a library): the temporary file's, which Commit then puts into
  // place, or for a stream the output's own. Never to be removed.
  const std::filesystem::path& writePath() const;

  // Flushes what was written and puts a file into place, with the
  // permissions of the file it replaces, else those a newly created file
  // would get. On failure it says why in the system's words (the output's
  // name not included, as for opened()), or repeats why the file could not
  // be opened.
  Status Commit();

 private:
  enum class Kind { File, Stream, Refused };

  std::filesystem::path target_;  // the path with its symbolic links followed
  Kind kind_ = Kind::File;
  Status opened_;
  std::optional<mode_t> replacedMode_;
  std::optional<TemporaryFile> temporary_;
  DescriptorBuffer buffer_;
  std::ostream stream_{&buffer_};
};

}  // namespace tellix
