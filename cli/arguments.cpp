/*
 * Splits a subcommand's words into positional arguments and a map from option name to value text,
 * and answers typed lookups from that map. Parse checks only that options are known and have a
 * value where one is due; IntValue and DoubleValue read the text when a command asks, so a bad
 * number is refused at the lookup. Parse also records the inputs that must not be overwritten.
 */
#include "cli/arguments.h"

#include <charconv>

#include "cli/image_listing.h"
#include "formats/textio/number_format.h"
#include "formats/textio/number_parse.h"

namespace tellix {

Result<Arguments> Arguments::Parse(std::span<const std::string> args,
                                   std::span<const OptionSpec> options) {
  Arguments parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is too short to be an option and counts as positional.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      parsed.positional_.push_back(arg);
      continue;
    }
    if (arg == kEndOfOptions) {
      optionsEnded = true;
      continue;
    }
    const auto equals = arg.find('=');
    // Without "=" the position is npos and substr takes the whole word; "--jobs=4" gives "--jobs".
    const std::string name = arg.substr(0, equals);
    const OptionSpec* option = nullptr;
    for (const auto& s : options)
      if (s.name == name) option = &s;
    if (!option)
      return Status(StatusCode::Refused, "unknown option " + name +
                                             " (a file whose name begins with \"-\" goes after \"" +
                                             kEndOfOptions + "\")");
    std::string value;
    if (equals != std::string::npos) {
      if (!option->takesValue) return Status(StatusCode::Refused, name + " takes no value");
      value = arg.substr(equals + 1);
    } else if (option->takesValue) {
      if (i + 1 >= args.size()) return Status(StatusCode::Refused, name + " needs a value");
      // The next word is taken whatever it looks like: after "-o --jobs", the value of -o is
      // "--jobs".
      value = args[++i];
    }
    // A repeated option keeps its last value; a flag is stored with an empty text, which is enough
    // for Has.
    parsed.options_[name] = value;
  }
  // A folder's images are what the commands that take a folder read.
  for (const std::string& input : parsed.positional_) parsed.inputs_.Add(input);
  // Done after the loop because --recursive may follow the folder it applies to.
  if (const auto listed = ListImages(parsed.positional_, parsed.Has("--recursive")))
    for (const auto& image : listed->paths) parsed.inputs_.Add(image);
  return parsed;
}

std::optional<std::string> Arguments::Value(const std::string& name) const {
  const auto it = options_.find(name);
  if (it == options_.end()) return std::nullopt;
  return it->second;
}

Result<int> Arguments::IntValue(const std::string& name, int fallback, int low, int high) const {
  const auto text = Value(name);
  if (!text) return fallback;
  int value = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // from_chars stops at the first character it cannot use: "12x" gives 12 with `end` at the x, so
  // the comparison with the text's end refuses it.
  if (ec != std::errc() || end != text->data() + text->size() || value < low || value > high)
    return Status(StatusCode::Refused, name + " must be a whole number from " +
                                           std::to_string(low) + " to " + std::to_string(high) +
                                           ", not \"" + *text + "\"");
  return value;
}

Result<double> Arguments::DoubleValue(const std::string& name, double fallback, double low,
                                      double high) const {
  const auto text = Value(name);
  if (!text) return fallback;
  std::size_t consumed = 0;
  const double value = ParseStrtod(*text, &consumed);
  // The range test is negated as a whole so that NaN, for which both comparisons are false, is
  // refused.
  if (text->empty() || consumed != text->size() || !(value >= low && value <= high))
    return Status(StatusCode::Refused, name + " must be a number from " + FormatShortest(low) +
                                           " to " + FormatShortest(high) + ", not \"" + *text +
                                           "\"");
  return value;
}

}  // namespace tellix
