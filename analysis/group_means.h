// The mean coefficients of each group of a NEF file's objects, from which
// the group's mean outline is reconstructed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/object_groups.h"

namespace tellix {

struct GroupMeans {
  int harmonics = 0;  // N
  ObjectGroups groups;
  std::vector<std::vector<double>> means;  // per group, 4N coefficients
};

// Empty, with `error` set, when the NEF file cannot be read or a name
// belongs to no group.
std::optional<GroupMeans> ReadGroupMeans(const std::filesystem::path& nefPath,
                                         const GroupPattern& pattern, std::string& error);

}  // namespace tellix
