// The manual pages, in the man macros of roff, made from the same tables as
// the help: tellix.1 with a section per command, and one page per window
// program.
#pragma once

#include <ostream>

#include "ui/program_options.h"

namespace tellix {

void WriteTellixManual(std::ostream& out);

void WriteProgramManual(const WindowProgramSpec& program, std::ostream& out);

}  // namespace tellix
