// A folder only this user can enter (mode 0700), with a fresh unique name in
// the temporary folder, for work files that must not sit under fixed names
// in a shared place. It is removed with everything in it when the object
// goes.
#pragma once

#include <filesystem>
#include <string>

namespace tellix {

// TEMP, else TMP, else TMPDIR, else the system's temporary folder.
std::filesystem::path TemporaryFolder();

class PrivateFolder {
 public:
  // Creates "<prefix>XXXXXX" in the TemporaryFolder(). Check ok() before use.
  explicit PrivateFolder(const std::string& prefix);
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tellix
