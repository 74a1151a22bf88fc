/*
 * Asks the file system whether both paths are equivalent; an error counts as no.
 */
#include "formats/files/same_file.h"

namespace tellix {

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  const bool same = std::filesystem::equivalent(a, b, error);
  return !error && same;
}

}  // namespace tellix
