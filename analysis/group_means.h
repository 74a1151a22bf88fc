// The mean coefficients of each group of a NEF file's objects, from which
// the group's mean outline is reconstructed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/group_source.h"

namespace tellix {

struct GroupMeans {
  int harmonics = 0;  // N
  SampleGroups sample;  // the groups, and the objects a table leaves out
  std::vector<std::vector<double>> means;  // per group, 4N coefficients
};

// Empty, with `error` set, when the NEF file cannot be read, a pattern finds
// no group in a name, or no object has a group.
std::optional<GroupMeans> ReadGroupMeans(const std::filesystem::path& nefPath,
                                         const GroupSource& source, std::string& error);

}  // namespace tellix
