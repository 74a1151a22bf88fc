// For tests: a private folder for the files of one test, made fresh in the
// temporary folder and removed with everything in it when the test ends.
//
//   TempFolder folder_;                        // a test fixture's member
//   const fs::path chains = folder_.Path("in.chc");
#pragma once

#include <filesystem>
#include <string>

#include "formats/files/private_folder.h"

namespace tellix {

class TempFolder {
 public:
  // Throws std::runtime_error when the folder cannot be made, so the test
  // fails at once instead of writing elsewhere.
  explicit TempFolder(const std::string& prefix = "tellix_test_");

  const std::filesystem::path& path() const { return folder_.path(); }
  // The file or folder `name` inside it (not created).
  std::filesystem::path Path(const std::string& name) const { return path() / name; }

 private:
  PrivateFolder folder_;
};

}  // namespace tellix
