// The images a trace takes from its command line: a file as given, a
// folder's images in name order, and with `recursive` then each of its
// subfolders' in name order, folder by folder. Each image comes with its
// folder relative to the folder named ("quercus/robur"; for the images in
// that folder itself, its own name; empty for files named as such), which
// is the group a folder tree gives its records.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "formats/status.h"

namespace tellix {

struct ListedImages {
  std::vector<std::filesystem::path> paths;
  std::vector<std::string> folders;  // per image
};

// Fails (CannotRead) naming a folder that cannot be listed.
Result<ListedImages> ListImages(std::span<const std::string> arguments, bool recursive);

// The specimen table a recursive trace writes beside its chain code file:
// OUT.chc gives OUT.groups.csv, and its factor column.
std::filesystem::path GroupsTablePath(const std::filesystem::path& chains);
inline constexpr const char* kFolderFactor = "folder";

}  // namespace tellix
