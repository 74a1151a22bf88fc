// `tellix`'s argument parsing: the input is split at NUL bytes into the
// arguments of one subcommand and parsed with that command's table, every
// option's value read as an integer as the commands read them.
#include <vector>

#include "cli/arguments.h"
#include "cli/command_list.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tellix;
  const std::string text = fuzz::Text(data, size);
  std::vector<std::string> args;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // The first argument picks the command whose table parses the rest.
  const auto specs = CommandSpecs();
  const CommandSpec& cmd = *specs[args.front().size() % specs.size()];
  const std::vector<OptionSpec> options = AllOptions(cmd);
  const auto parsed = Arguments::Parse(std::span(args).subspan(1), options);
  AsksForHelp(cmd, std::span(args).subspan(1));
  if (!parsed) {
    fuzz::Check(parsed.status().code() == StatusCode::Refused && !parsed.status().message().empty(),
                "a refused command line is Refused and says why");
    return 0;
  }
  for (const auto& option : options) {
    parsed->Has(option.name);
    parsed->Value(option.name);
    const auto value = parsed->IntValue(option.name, 1, 1, 99);
    fuzz::Check(value ? *value >= 1 && *value <= 99 : value.status().code() == StatusCode::Refused,
                "a value is in its range, or Refused");
  }
  return 0;
}
