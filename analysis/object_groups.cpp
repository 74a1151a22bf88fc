#include "analysis/object_groups.h"

#include <map>

namespace tellix {

Result<GroupPattern> GroupPattern::FromExpression(const std::string& expression) {
  GroupPattern pattern;
  try {
    pattern.expression_.emplace(expression, std::regex::ECMAScript);
  } catch (const std::regex_error& e) {
    return Status(StatusCode::Refused,
                  "--groups \"" + expression + "\" is no regular expression: " + e.what());
  }
  return pattern;
}

std::optional<std::string> GroupPattern::GroupOf(const std::string& name) const {
  std::string group;
  if (!expression_) {
    group = name.substr(0, name.find('_'));
  } else {
    std::smatch match;
    if (!std::regex_search(name, match, *expression_)) return std::nullopt;
    group = match.size() > 1 ? match[1].str() : match[0].str();
  }
  if (group.empty()) return std::nullopt;  // "_12", or an empty match
  return group;
}

ObjectGroups GroupsOfLabels(const std::vector<std::string>& labels) {
  ObjectGroups groups;
  std::map<std::string, int> index;
  groups.group.reserve(labels.size());
  for (const std::string& label : labels) {
    const auto [it, added] = index.emplace(label, groups.count());
    if (added) {
      groups.labels.push_back(label);
      groups.sizes.push_back(0);
    }
    groups.group.push_back(it->second);
    ++groups.sizes[it->second];
  }
  return groups;
}

Result<ObjectGroups> AssignGroups(const std::vector<std::string>& names,
                                  const GroupPattern& pattern) {
  std::vector<std::string> labels;
  labels.reserve(names.size());
  for (const std::string& name : names) {
    auto label = pattern.GroupOf(name);
    if (!label)
      return Status(
          StatusCode::Refused,
          "the object \"" + name + "\" belongs to no group: the pattern finds nothing in it");
    labels.push_back(std::move(*label));
  }
  return GroupsOfLabels(labels);
}

}  // namespace tellix
