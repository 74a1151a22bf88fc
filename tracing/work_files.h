// The chain coder's work files: the current and the previous image as
// 24-bit bitmaps, the channel files of the current image and the temporary
// chain file, all in one private folder of the temporary folder, named
// after the process ("rimtrace_<pid>_XXXXXX"). The folder goes, with
// everything in it, when the object goes or when the process is ended by
// SIGTERM or SIGINT; the folders of this user's processes that were killed
// outright go when another process makes its first work files.
#pragma once

#include <filesystem>
#include <string>

#include "formats/files/private_folder.h"
#include "formats/files/removal_on_signal.h"

namespace tellix {

class WorkFiles {
 public:
  // Makes the folder in TEMP, else TMP, else TMPDIR, else the system's
  // temporary folder. Check ok() before use.
  WorkFiles();

  bool ok() const { return folder_.ok(); }

  // The paths as the libraries take them (8-bit strings).
  const std::string& work1Bmp() const { return work1Bmp_; }  // "~work1.bmp", the current image
  const std::string& work2Bmp() const { return work2Bmp_; }  // "~work2.bmp", before the last step
  const std::string& base() const { return base_; }          // "~work1", base of the channel files
  const std::string& tempChc() const { return tempChc_; }    // "~temp.chc", the traced chains

 private:
  PrivateFolder folder_;
  RemovalOnSignal removal_;
  std::string work1Bmp_, work2Bmp_, base_, tempChc_;
};

}  // namespace tellix
