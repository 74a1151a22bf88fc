// The command line of one subcommand: positional arguments and options,
// given as "--name value", "--name=value" or, for short names, "-o value".
// Every argument after "--" is positional, so a file name may begin with
// "-". Positional arguments are the command's input files, and folders of
// images: while the Arguments live, no output may replace one of those
// files or images (ProtectedInputs).
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "formats/files/protected_inputs.h"
#include "formats/status.h"

namespace tellix {

inline constexpr const char* kEndOfOptions = "--";

// One option of a command, as its command's table declares it (see
// command_options.h): the parser reads `name` and `takesValue`; the help, the
// manual page and the shell completion show the rest.
struct OptionSpec {
  std::string name;  // "-o", "--harmonics"
  bool takesValue;
  const char* value = "";     // the value's name in the help: "N", "r|g|b"; "" for a flag
  const char* help = "";      // what it does, one short line
  const char* fallback = "";  // what holds without it, as the help says it; "" for nothing
  // What the shell completes for the value: "" no file, "*" any file, "/" a
  // folder, else the file extensions ("chc", "pdf|svg|png").
  const char* files = "";
};

class Arguments {
 public:
  // Refused for an unknown option, a value given to a flag or a missing
  // value: a mistake on the command line, which the message names.
  static Result<Arguments> Parse(std::span<const std::string> args,
                                 std::span<const OptionSpec> options);

  const std::vector<std::string>& positional() const { return positional_; }
  bool Has(const std::string& name) const { return options_.count(name) != 0; }
  std::optional<std::string> Value(const std::string& name) const;

  // The option's value as an integer in [low, high], `fallback` when it is
  // absent; Refused when it is no such integer.
  Result<int> IntValue(const std::string& name, int fallback, int low, int high) const;
  // The same for a number in [low, high], read as strtod reads it.
  Result<double> DoubleValue(const std::string& name, double fallback, double low,
                             double high) const;

 private:
  std::vector<std::string> positional_;
  std::map<std::string, std::string> options_;
  ProtectedInputs inputs_;
};

}  // namespace tellix
