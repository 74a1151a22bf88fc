/*
 * Applies whichever rule a GroupSource holds, to one name or to a whole sample. GroupSample takes
 * one of two paths: a pattern must group every name or the call fails, while a table splits the
 * names into grouped and ungrouped and is then checked for rows the data lacks.
 */
#include "analysis/group_source.h"

#include <unordered_set>

namespace tellix {

std::optional<std::string> GroupSource::GroupOf(const std::string& name) const {
  return std::visit([&](const auto& rule) { return rule.GroupOf(name); }, rule_);
}

Result<SampleGroups> GroupSample(const std::vector<std::string>& names, const GroupSource& source) {
  SampleGroups sample;
  const SpecimenTable* table = source.table();
  if (!table) {
    auto groups = AssignGroups(names, *source.pattern());
    if (!groups) return groups.status();
    sample.groups = std::move(*groups);
    // With a pattern no object is left out, so members is simply 0, 1, 2 and so on.
    for (int i = 0; i < static_cast<int>(names.size()); ++i) sample.members.push_back(i);
    return sample;
  }
  std::vector<std::string> labels;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    if (auto label = table->GroupOf(names[i])) {
      labels.push_back(std::move(*label));
      // Grows in step with labels: if only the second of three names has no group, members is {0,
      // 2}.
      sample.members.push_back(i);
    } else {
      sample.ungrouped.push_back(names[i]);
    }
  }
  // A table that groups none of the objects leaves nothing to compare or
  // plot, and is most likely the table of another sample.
  if (labels.empty() && !names.empty())
    return Status(StatusCode::Refused, "no object has a group in " + table->path().string());
  sample.groups = GroupsOfLabels(labels);
  const std::unordered_set<std::string> present(names.begin(), names.end());
  for (const std::string& name : table->names())
    if (!present.count(name)) sample.unusedRows.push_back(name);
  return sample;
}

}  // namespace tellix
