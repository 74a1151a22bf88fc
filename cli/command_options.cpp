/*
 * Makes the parser's option list, the help text and the error messages of a command from its
 * table. AllOptions gives the parser one flat list, while WriteHelp prints the command's own
 * options first and then the forwarded ones under each command that takes them. Both get a
 * forwarded option through Resolved, so parser and help agree on it. UsageError and ReportFailure
 * also decide the exit status that the command returns.
 */
#include "cli/command_options.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace tellix {
namespace {

// The help's option column: names and values up to this width, the help
// lines after it.
constexpr std::size_t kHelpColumn = 28;
// The help's lines are wrapped to this width; an option's default goes on a
// line of its own when it does not fit after the help.
constexpr std::size_t kHelpWidth = 80;

// Two entries because the parser knows each name as an option of its own. WriteHelp prints them as
// one line with the first one's text, so the two texts should stay alike.
const OptionSpec kHelpOptions[] = {
    {"--help", false, "", "print this help and exit"},
    {"-h", false, "", "print this help and exit"},
};

std::string OptionWithValue(const OptionSpec& option) {
  return option.takesValue ? option.name + " " + option.value : option.name;
}

// The words of `text` in lines that fit the help column, a word longer than
// the column on a line of its own.
std::vector<std::string> WrappedHelp(const std::string& text) {
  // 80 less 28 leaves 52 characters. A line of 45 still takes a word of 6, since 45 + 1 + 6 is 52,
  // but not a word of 7.
  constexpr std::size_t width = kHelpWidth - kHelpColumn;
  // Text without a word gives an empty list; WriteOptionLine then prints the option with no help
  // after it.
  std::vector<std::string> lines;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (!lines.empty() && lines.back().size() + 1 + word.size() <= width)
      lines.back() += " " + word;
    else
      lines.push_back(word);
  }
  return lines;
}

void WriteOptionLine(const std::string& left, const std::vector<std::string>& help,
                     std::ostream& out) {
  const std::string indented = "  " + left;
  out << indented;
  // At least two spaces must part the option from its help. A text of 24 characters is 26 with its
  // indent and stays on the line; one of 25 sends the help to the next. The test also keeps the
  // unsigned subtraction below from wrapping round.
  if (indented.size() + 2 > kHelpColumn)
    out << "\n" << std::string(kHelpColumn, ' ');
  else
    out << std::string(kHelpColumn - indented.size(), ' ');
  for (std::size_t i = 0; i < help.size(); ++i)
    out << (i ? "\n" + std::string(kHelpColumn, ' ') : "") << help[i];
  out << "\n";
}

void WriteOptions(std::span<const OptionSpec> options, std::ostream& out) {
  for (const OptionSpec& option : options) {
    std::vector<std::string> help = WrappedHelp(option.help);
    if (*option.fallback) {
      const std::string fallback = std::string("(default: ") + option.fallback + ")";
      // The default joins only a help of one line, and the whole must stay below 80: 28 + 30 + 1 +
      // 20 is 79 and fits, one character more does not.
      if (help.size() == 1 && kHelpColumn + help[0].size() + 1 + fallback.size() < kHelpWidth)
        help[0] += " " + fallback;
      else
        for (std::string& line : WrappedHelp(fallback)) help.push_back(std::move(line));
    }
    WriteOptionLine(OptionWithValue(option), help, out);
  }
}

// The option `forwarded` stands for, under its own name.
OptionSpec Resolved(const ForwardedOption& forwarded) {
  // `option` is a copy, so giving it the forwarded name leaves the target's table unchanged.
  for (OptionSpec option : forwarded.to->options)
    if (option.name == forwarded.as) {
      option.name = forwarded.name;
      return option;
    }
  // Reached when the target has no option called `as`: the name is then parsed as a flag without a
  // value. The help test fails for such an entry.
  return {forwarded.name, false};
}

}  // namespace

std::vector<OptionSpec> AllOptions(const CommandSpec& cmd) {
  std::vector<OptionSpec> options(cmd.options.begin(), cmd.options.end());
  for (const ForwardedOption& forwarded : cmd.forwarded) {
    // The command's own option wins over a forwarded one of the same name, and the first of two
    // forwarded ones over the second.
    const auto known = [&](const OptionSpec& o) { return o.name == forwarded.name; };
    if (std::find_if(options.begin(), options.end(), known) == options.end())
      options.push_back(Resolved(forwarded));
  }
  return options;
}

std::vector<const CommandSpec*> ForwardTargets(const CommandSpec& cmd) {
  // Kept in the order of first appearance, which is the order of the sections in the help: options
  // forwarded to B, A and B again give B, A.
  std::vector<const CommandSpec*> targets;
  for (const ForwardedOption& forwarded : cmd.forwarded)
    if (std::find(targets.begin(), targets.end(), forwarded.to) == targets.end())
      targets.push_back(forwarded.to);
  return targets;
}

std::vector<OptionSpec> OptionsHandedTo(const CommandSpec& cmd, const CommandSpec* target) {
  std::vector<OptionSpec> options;
  // Repeated names are kept here, unlike in AllOptions, so an option handed to two commands is
  // listed under both.
  for (const ForwardedOption& forwarded : cmd.forwarded)
    if (forwarded.to == target) options.push_back(Resolved(forwarded));
  return options;
}

std::string Synopsis(const CommandSpec& cmd) {
  std::string line = std::string(kProgramName) + " " + cmd.name;
  if (*cmd.operands) line += std::string(" ") + cmd.operands;
  return line + " [OPTION]...";
}

std::string UsageLine(const CommandSpec& cmd) {
  return "usage: " + Synopsis(cmd) + "\n";
}

void WriteHelp(const CommandSpec& cmd, std::ostream& out) {
  out << UsageLine(cmd) << cmd.summary << "\n";
  if (*cmd.description) out << "\n" << cmd.description;
  out << "\noptions:\n";
  WriteOptions(cmd.options, out);
  WriteOptionLine("-h, --help", WrappedHelp(kHelpOptions[0].help), out);
  for (const CommandSpec* target : ForwardTargets(cmd)) {
    out << "\nhanded to " << kProgramName << " " << target->name << ":\n";
    WriteOptions(OptionsHandedTo(cmd, target), out);
  }
}

bool AsksForHelp(const CommandSpec& cmd, std::span<const std::string> args) {
  std::vector<OptionSpec> options = AllOptions(cmd);
  options.insert(options.end(), std::begin(kHelpOptions), std::end(kHelpOptions));
  // The whole line is parsed rather than searched for "--help", so that an option's value is not
  // taken for a request. This needs the full list of options: one that is missing would make the
  // parse fail and the request go unnoticed.
  const auto parsed = Arguments::Parse(args, options);
  return parsed && (parsed->Has("--help") || parsed->Has("-h"));
}

int UsageError(const CommandSpec& cmd, const std::string& message, std::ostream& err) {
  err << kProgramName << " " << cmd.name << ": " << message << "\n"
      << UsageLine(cmd) << "(" << kProgramName << " " << cmd.name << " --help lists the options)\n";
  return 2;
}

int ReportFailure(const CommandSpec& cmd, const Status& failure, std::ostream& err) {
  if (failure.code() == StatusCode::Refused) return UsageError(cmd, failure.message(), err);
  err << kProgramName << " " << cmd.name << ": " << failure.message() << "\n";
  return 1;
}

}  // namespace tellix
