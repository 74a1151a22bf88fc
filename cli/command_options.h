// What a tellix command takes, declared once: the table its parser reads and
// its help, the manual page and the bash completion are made from, so that
// they cannot disagree.
//
// HOW A COMMAND DECLARES ITS OPTIONS
//
// Every command has one file, cli/NAME_options.cpp, that defines its
// CommandSpec (declared in command_list.h and listed there in pipeline order):
//
//   const OptionSpec kPcaOptions[] = {
//       {"-o", true, "OUT.pcr", "the result file to write", "", "pcr"},
//       {"--correlation", false, "", "analyse the correlation matrix",
//        "the covariance matrix"},
//   };
//   const CommandSpec kPcaSpec = {
//       .name = "pca",
//       .operands = "IN.nef -o OUT.pcr",
//       .operandFiles = "nef",
//       .summary = "principal components of the descriptors of a NEF file",
//       .options = kPcaOptions,
//       .run = RunPca,
//   };
//
// and its code parses with `Arguments::Parse(args, AllOptions(kPcaSpec))`.
// A new option is one line in that table, with its value's name (for an
// option that takes one), a short help line and its default; nothing else
// lists options. --help and -h are every command's own (the program answers
// them before the command runs); a table does not declare them. The help
// test fails for an option without a help line.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_table.h"
#include "formats/status.h"

namespace tellix {

struct CommandSpec;

// An option a command takes to hand on to another command, which knows it
// as `as`: its value, help and default are that command's.
struct ForwardedOption {
  const char* name;
  const CommandSpec* to;
  const char* as;
};

struct CommandSpec {
  const char* name;
  const char* operands;          // the synopsis before the options: "IN.nef -o OUT.pcr"
  const char* operandFiles;      // what the shell completes for the operands, as OptionSpec::files
  const char* summary;           // one line, lower case, no full stop
  const char* description = "";  // more about the command, lines ending in "\n"; may be ""
  std::span<const OptionSpec> options;
  CommandRun run = nullptr;  // null for a command of the drawing module
  std::span<const ForwardedOption> forwarded = {};
};

inline constexpr const char* kProgramName = "tellix";

// The options the command's parser takes: its own, then those it hands on
// (each name once), each with its value, help and default.
std::vector<OptionSpec> AllOptions(const CommandSpec& cmd);

// The commands the command hands options to, in the order of its table,
// and the options it hands to one of them, under its own names.
std::vector<const CommandSpec*> ForwardTargets(const CommandSpec& cmd);
std::vector<OptionSpec> OptionsHandedTo(const CommandSpec& cmd, const CommandSpec* target);

// "tellix pca IN.nef -o OUT.pcr [OPTION]..."
std::string Synopsis(const CommandSpec& cmd);
// "usage: " and the synopsis, a line.
std::string UsageLine(const CommandSpec& cmd);

// The usage line, the summary, the description and every option with its
// value, help line and default: what `tellix NAME --help` prints.
void WriteHelp(const CommandSpec& cmd, std::ostream& out);

// Whether `args` ask for the command's help: --help or -h where an option
// may stand. False when they are no valid command line for `cmd`, so that
// the command itself says what is wrong.
bool AsksForHelp(const CommandSpec& cmd, std::span<const std::string> args);

// "tellix pca: MESSAGE\nusage: ...\n(tellix pca --help lists the options)\n":
// how every command reports a mistake on its command line; gives its exit
// status, 2.
int UsageError(const CommandSpec& cmd, const std::string& message, std::ostream& err);

// Says `failure` for the command `cmd` and gives the exit status: a Refused
// failure is a mistake on the command line, said as UsageError says it; any
// other is said after the command's name ("tellix pca: MESSAGE"), status 1.
int ReportFailure(const CommandSpec& cmd, const Status& failure, std::ostream& err);

}  // namespace tellix
