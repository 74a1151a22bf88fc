// The subcommands of tellix: each a name and the function that runs it on
// its arguments, printing to `out` and `err` and returning the exit status.
// The commands that draw live in a module of their own (see
// drawing_module.cpp), which the program loads when one of them is asked
// for and asks for the command by name.
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace tellix {

// What runs one subcommand: its arguments (without the command's name), the
// stream for its summary and the one for its messages; returns the exit
// status.
using CommandRun = int (*)(std::span<const std::string> args, std::ostream& out, std::ostream& err);

struct Command {
  const char* name;
  CommandRun run;
};

// The module, in the folder of the suite's libraries, and its entry point:
// the function of the drawing command of that name, or null.
inline constexpr const char* kDrawingModule = "libtellix_drawing.so";
inline constexpr const char* kDrawingEntry = "TellixDrawingCommand";
using DrawingEntry = CommandRun (*)(const char* name);

}  // namespace tellix
