/*
 * Reads a pair of component numbers from the arguments; the whole text must be two numbers with
 * one comma between them, and nothing else is accepted.
 */
#include "cli/plot_options.h"

#include <charconv>

namespace tellix {

Result<std::pair<int, int>> ComponentPair(const Arguments& args, int highest) {
  const std::string text = args.Value("--pcs").value_or("1,2");
  int first = 0, second = 0;
  const char* end = text.data() + text.size();
  auto [middle, ec] = std::from_chars(text.data(), end, first);
  // from_chars stops at the first character that cannot belong to the number: in "1,2" at the
  // comma, while "3" runs to the end and is refused.
  bool ok = ec == std::errc() && middle != end && *middle == ',';
  if (ok) {
    const auto [last, ec2] = std::from_chars(middle + 1, end, second);
    ok = ec2 == std::errc() && last == end;
  }
  if (!ok || first < 1 || second < 1 || first > highest || second > highest || first == second)
    return Status(StatusCode::Refused, "--pcs takes two different components from 1 to " +
                                           std::to_string(highest) + " as I,J, not \"" + text +
                                           "\"");
  return std::pair{first, second};
}

}  // namespace tellix
