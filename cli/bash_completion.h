// Bash completion made from the same tables as the help: for tellix its
// commands, each command's options, the choices of an option's value and
// the files an operand or a value takes; for a window program the files it
// opens. Each is a file of its own under share/bash-completion/completions,
// named after its program, as bash-completion loads them.
#pragma once

#include <ostream>

#include "ui/program_options.h"

namespace tellix {

void WriteTellixCompletion(std::ostream& out);

void WriteProgramCompletion(const WindowProgramSpec& program, std::ostream& out);

}  // namespace tellix
