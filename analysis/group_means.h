// The mean coefficients of each group of a NEF file's objects, from which
// the group's mean outline is reconstructed.
#pragma once

#include <filesystem>
#include <vector>

#include "analysis/group_source.h"
#include "formats/status.h"

namespace tellix {

struct GroupMeans {
  int harmonics = 0;                       // N
  SampleGroups sample;                     // the groups, and the objects a table leaves out
  std::vector<std::vector<double>> means;  // per group, 4N coefficients
  // Per group, each object's 4N coefficients, when they were asked for.
  std::vector<std::vector<std::vector<double>>> objects;
};

// Fails, naming the NEF file, when it cannot be read (as ForEachNefObject),
// a pattern finds no group in a name, or no object has a group (Refused).
// The objects themselves are kept only with `keepObjects`, so that the means
// alone cost no memory per object.
Result<GroupMeans> ReadGroupMeans(const std::filesystem::path& nefPath, const GroupSource& source,
                                  bool keepObjects = false);

}  // namespace tellix
