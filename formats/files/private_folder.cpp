/*
 * Picks the temporary folder from the environment and ties a uniquely named folder in it to an
 * object's lifetime. An empty path_ marks a failed creation, and both ok() and the destructor go
 * by it.
 */
#include "formats/files/private_folder.h"

#include <stdlib.h>

#include <cstdlib>
#include <vector>

namespace tellix {

std::filesystem::path TemporaryFolder() {
  for (const char* name : {"TEMP", "TMP", "TMPDIR"})
    if (const char* value = std::getenv(name); value && *value) return value;
  std::error_code ignored;
  const auto base = std::filesystem::temp_directory_path(ignored);
  return base.empty() ? std::filesystem::path("/tmp") : base;
}

PrivateFolder::PrivateFolder(const std::string& prefix) {
  const std::string pattern = (TemporaryFolder() / (prefix + "XXXXXX")).string();
  // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data())) path_ = name.data();  // mkdtemp makes it mode 0700
}

PrivateFolder::~PrivateFolder() {
  if (path_.empty()) return;
  // The error_code overload reports a failed removal without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tellix
