#include "cli/input_kind.h"

namespace tellix {

bool InputIsOfKind(const CommandSpec& cmd, const std::filesystem::path& path, FileKind expected,
                   std::ostream& err) {
  const auto wrong = WrongKindText(path, expected);
  if (wrong) err << kProgramName << " " << cmd.name << ": " << *wrong << "\n";
  return !wrong;
}

}  // namespace tellix
