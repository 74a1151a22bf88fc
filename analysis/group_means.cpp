/*
 * Reads the objects once, adding each grouped object's coefficients to its group's running sum and
 * noting the name of every object. GroupSample then works out the groups again from those names,
 * and its sizes turn the sums into means. The two steps share only the group numbers, so both must
 * number the groups alike.
 */
#include "analysis/group_means.h"

#include <map>

#include "analysis/nef_objects.h"

namespace tellix {

Result<GroupMeans> ReadGroupMeans(const std::filesystem::path& nefPath, const GroupSource& source,
                                  bool keepObjects) {
  GroupMeans result;
  std::vector<std::string> names;
  std::vector<std::vector<double>> sums;
  std::map<std::string, int> index;
  const auto harmonics = ForEachNefObject(nefPath, [&](const NefRecord& record) {
    // Stored before the label is looked up, so that GroupSample also sees the objects without a
    // group.
    names.push_back(record.name);
    const auto label = source.GroupOf(record.name);
    if (!label) return;  // GroupSample below tells of it
    // Groups are numbered in the order of first appearance, as
    // GroupSample numbers them.
    const auto [it, added] = index.emplace(*label, static_cast<int>(sums.size()));
    if (added) sums.emplace_back(record.values.size(), 0.0);
    if (added && keepObjects) result.objects.emplace_back();
    const int g = it->second;
    if (keepObjects) result.objects[g].push_back(record.values);
    for (std::size_t i = 0; i < record.values.size(); ++i) sums[g][i] += record.values[i];
  });
  if (!harmonics) return harmonics.status().InFile(nefPath);
  auto sample = GroupSample(names, source);
  if (!sample) return sample.status().InFile(nefPath);
  result.harmonics = *harmonics;
  result.sample = std::move(*sample);
  for (int g = 0; g < result.sample.groups.count(); ++g) {
    // The size counts only grouped objects, as the sum does.
    for (double& value : sums[g]) value /= result.sample.groups.sizes[g];
    result.means.push_back(std::move(sums[g]));
  }
  return result;
}

}  // namespace tellix
