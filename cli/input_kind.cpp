/*
 * Puts the refusal from the file kind check into the command's own error line and returns the
 * verdict.
 */
#include "cli/input_kind.h"

namespace tellix {

bool InputIsOfKind(const CommandSpec& cmd, const std::filesystem::path& path, FileKind expected,
                   std::ostream& err) {
  const Status kind = ExpectFileKind(path, expected);
  if (!kind.ok()) err << kProgramName << " " << cmd.name << ": " << kind.message() << "\n";
  return kind.ok();
}

}  // namespace tellix
