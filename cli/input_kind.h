// The check every command makes of its input files before it reads them:
// a file of another of the suite's kinds is refused with what it is.
#pragma once

#include <filesystem>
#include <ostream>

#include "cli/command_options.h"
#include "formats/file_kind.h"

namespace tellix {

// False, with "tellix NAME: IN is not a NEF file (it starts with ...)" on
// `err`, when `path` is plainly a file of another kind than `expected`.
bool InputIsOfKind(const CommandSpec& cmd, const std::filesystem::path& path, FileKind expected,
                   std::ostream& err);

}  // namespace tellix
