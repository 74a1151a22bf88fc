// What each window program takes on its command line, declared once: its
// --help, its --version and its manual page are made from it. The
// programs answer --help, -h and --version before they create their
// application, so that neither opens a window (nor needs a display).
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace tellix {

struct WindowProgramSpec {
  const char* name;          // "pagette", as the program file is named
  const char* operands;      // "[FILE.pcc]", or "" for none
  const char* operandFiles;  // the extensions the program opens: "pcc", "nef|pcr"
  const char* summary;       // one line, lower case, no full stop
  const char* description;   // lines ending in "\n": what the program does with its operand
};

extern const WindowProgramSpec kRimtraceProgram;
extern const WindowProgramSpec kHarmonexProgram;
extern const WindowProgramSpec kStepploProgram;
extern const WindowProgramSpec kOrbiskProgram;
extern const WindowProgramSpec kTavoroProgram;
extern const WindowProgramSpec kPagetteProgram;

// In pipeline order.
std::span<const WindowProgramSpec* const> WindowPrograms();

void WriteProgramHelp(const WindowProgramSpec& cmd, std::ostream& out);

// "pagette 1.3 (git 45b2210)": what --version prints.
std::string VersionLine(const char* program);

// For --help or -h among `args` (the arguments after the program's name),
// the help on `out`; for --version, the version line; the exit status then.
// Empty for any other command line, which the program then opens with.
std::optional<int> AnswerHelpOrVersion(const WindowProgramSpec& cmd, int argc, char** argv,
                                       std::ostream& out);

}  // namespace tellix
