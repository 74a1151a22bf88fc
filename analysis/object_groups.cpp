#include "analysis/object_groups.h"

#include <map>

namespace tellix {
namespace {

// The matcher that walks every way through the expression at once: its
// time grows with a name's length times the expression's, where the
// backtracking one can take hours on a few nested repeats ("(a*)*b") and
// runs out of stack on a long name. It takes no back-reference.
constexpr auto kSyntax = std::regex::ECMAScript | std::regex_constants::__polynomial;

// The regex compiler reads the number of a back-reference and of a repeat
// count ("{2,5}") into a long without a check, and gives it on as an int.
constexpr std::size_t kMaxCountDigits = 9;

// Why the compiler is not to see the expression: a back-reference ("\1"),
// which the matcher above cannot take, or a repeat count of more digits
// than the compiler reads. Empty for any other expression.
std::optional<std::string> RefusedUnread(const std::string& expression) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 0; i < expression.size(); ++i) {
    if (expression[i] == '\\') {
      if (i + 1 < expression.size() && expression[i + 1] >= '1' && expression[i + 1] <= '9')
        return "a group pattern takes no back-reference";
      ++i;  // the escaped character
    } else if (expression[i] == '{') {
      std::size_t run = 0;
      for (std::size_t j = i + 1; j < expression.size() && expression[j] != '}'; ++j)
        if ((run = digit(expression[j]) ? run + 1 : 0) > kMaxCountDigits)
          return "a repeat count has more than " + std::to_string(kMaxCountDigits) + " digits";
    }
  }
  return std::nullopt;
}

}  // namespace

Result<GroupPattern> GroupPattern::FromExpression(const std::string& expression) {
  const std::string refused = "--groups \"" + expression + "\" is no regular expression: ";
  if (const auto why = RefusedUnread(expression))
    return Status(StatusCode::Refused, refused + *why);
  GroupPattern pattern;
  try {
    pattern.expression_.emplace(expression, kSyntax);
  } catch (const std::regex_error& e) {
    return Status(StatusCode::Refused, refused + e.what());
  }
  return pattern;
}

std::optional<std::string> GroupPattern::GroupOf(const std::string& name) const {
  std::string group;
  if (!expression_) {
    // Without an underscore find gives npos, and substr then takes the whole name.
    group = name.substr(0, name.find('_'));
  } else {
    std::smatch match;
    if (!std::regex_search(name, match, *expression_)) return std::nullopt;
    // match[0] is the whole match, so a size above 1 means a capture group exists. One that took
    // no part in the match yields an empty string, hence no group.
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
