/*
 * Turns --groups into a GroupPattern; without the option, `error` stays untouched and a
 * default-constructed pattern results.
 */
#include "cli/group_option.h"

namespace tellix {

std::optional<GroupPattern> GroupOption(const Arguments& args, std::string& error) {
  const auto expression = args.Value("--groups");
  if (!expression) return GroupPattern();
  return GroupPattern::FromExpression(*expression, error);
}

}  // namespace tellix
