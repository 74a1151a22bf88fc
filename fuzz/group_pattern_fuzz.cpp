// The groups a --groups pattern finds in the data names: the input up to
// its first NUL is the expression, the lines after it the names (all of
// them with the default rule when there is no NUL). A name's group is a
// part of the name, and the groups count every object once.
#include <numeric>

#include "analysis/group_source.h"
#include "fuzz/fuzz_input.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tellix;
  const std::string text = fuzz::Text(data, size);
  const std::size_t nul = text.find('\0');
  Result<GroupPattern> pattern = GroupPattern();
  if (nul != std::string::npos) {
    pattern = GroupPattern::FromExpression(text.substr(0, nul));
    fuzz::Check(pattern.ok() || !pattern.status().message().empty(),
                "an expression is taken, or refused with why");
    if (!pattern) return 0;
  }
  const std::vector<std::string> names =
      Lines(nul == std::string::npos ? text : text.substr(nul + 1));

  const GroupSource source(*pattern);
  const auto sample = GroupSample(names, source);
  if (!sample) {
    fuzz::Check(!sample.status().message().empty(), "a name without a group is named");
    return 0;
  }
  const ObjectGroups& groups = sample->groups;
  fuzz::Check(groups.group.size() == names.size() && sample->members.size() == names.size(),
              "every object has a group");
  fuzz::Check(
      std::accumulate(groups.sizes.begin(), groups.sizes.end(), std::size_t{0}) == names.size(),
      "the groups' sizes count every object once");
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& label = groups.labels.at(groups.group[i]);
    fuzz::Check(!label.empty() && names[i].find(label) != std::string::npos,
                "a group is a part of the object's name");
    if (nul == std::string::npos)
      fuzz::Check(label.find('_') == std::string::npos &&
                      names[i].compare(0, label.size(), label) == 0 &&
                      (label.size() == names[i].size() || names[i][label.size()] == '_'),
                  "the default group is the name up to its first _");
  }
  return 0;
}
