// The groups of a sample, taken from the objects' data names: by default
// the part of the name before its first "_" (the whole name when it holds
// none), or what a regular expression finds in it: its first capture group
// when it has one, else the whole match.
#pragma once

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "formats/status.h"

namespace tellix {

class GroupPattern {
 public:
  // The default rule: the part before the first "_".
  GroupPattern() = default;
  // Refused when `expression` is no valid ECMAScript regex.
  static Result<GroupPattern> FromExpression(const std::string& expression);

  // The group of one name; empty when the expression finds nothing in it.
  std::optional<std::string> GroupOf(const std::string& name) const;

 private:
  std::optional<std::regex> expression_;
};

struct ObjectGroups {
  std::vector<std::string> labels;  // in the order of first appearance
  std::vector<int> group;           // per object, an index into labels
  std::vector<int> sizes;           // objects per group

  int count() const { return static_cast<int>(labels.size()); }
};

// The groups of objects with these labels, one label per object.
ObjectGroups GroupsOfLabels(const std::vector<std::string>& labels);

// Refused, naming the first name without a group, when the pattern finds
// nothing in a name.
Result<ObjectGroups> AssignGroups(const std::vector<std::string>& names,
                                  const GroupPattern& pattern);

}  // namespace tellix
