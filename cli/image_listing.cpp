#include "cli/image_listing.h"

#include <algorithm>
#include <set>

#include "tracing/image_extensions.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// "Tilia cordata" for "photos/Tilia cordata/", and the working folder's
// name for ".".
std::string FolderName(const fs::path& folder) {
  const fs::path normal = fs::absolute(folder).lexically_normal();
  return (normal.has_filename() ? normal : normal.parent_path()).filename().string();
}

class Lister {
 public:
  Lister(ListedImages& listed, bool recursive) : listed_(listed), recursive_(recursive) {}

  // The images of `folder` (`relative` below the folder named), then its
  // subfolders'. A folder met twice through a link is listed once.
  Status Add(const fs::path& folder, const fs::path& relative) {
    std::error_code code;
    if (!visited_.insert(fs::canonical(folder, code)).second) return Status();
    std::vector<fs::path> images, folders;
    for (const auto& entry : fs::directory_iterator(folder, code)) {
      if (entry.is_regular_file(code) && IsImageFile(entry.path())) images.push_back(entry.path());
      if (recursive_ && entry.is_directory(code)) folders.push_back(entry.path());
    }
    if (code)
      return Status(StatusCode::CannotRead,
                    "cannot list the folder " + folder.string() + ": " + code.message());
    std::sort(images.begin(), images.end());
    // The folder named gives its own images its name, as every subfolder does.
    const std::string group = relative.empty() ? FolderName(folder) : relative.generic_string();
    for (const fs::path& image : images) {
      listed_.paths.push_back(image);
      listed_.folders.push_back(group);
    }
    std::sort(folders.begin(), folders.end());
    for (const fs::path& subfolder : folders)
      if (Status added = Add(subfolder, relative / subfolder.filename()); !added.ok()) return added;
    return Status();
  }

 private:
  ListedImages& listed_;
  const bool recursive_;
  std::set<fs::path> visited_;
};

}  // namespace

Result<ListedImages> ListImages(std::span<const std::string> arguments, bool recursive) {
  ListedImages listed;
  Lister lister(listed, recursive);
  for (const std::string& argument : arguments) {
    std::error_code code;
    if (!fs::is_directory(argument, code)) {
      listed.paths.push_back(argument);
      listed.folders.emplace_back();
      continue;
    }
    if (Status added = lister.Add(argument, {}); !added.ok()) return added;
  }
  return listed;
}

fs::path GroupsTablePath(const fs::path& chains) {
  fs::path table = chains;
  return table.replace_extension(".groups.csv");
}

}  // namespace tellix
