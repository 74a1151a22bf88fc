/*
 * Runs a table writer on a finished classic file when --csv was given, and reports the outcome
 * under the command's label.
 */
#include "cli/csv_option.h"

#include "cli/csv_export.h"

namespace tellix {

bool WriteCsvWhenAsked(bool wanted, const std::filesystem::path& classic, CsvWriter writer,
                       const std::string& command, std::ostream& out, std::ostream& err) {
  // Not asking counts as success, so a caller can treat false as a failed table.
  if (!wanted) return true;
  const std::filesystem::path csv = CsvBeside(classic);
  if (const Status written = writer(classic, csv); !written.ok()) {
    err << "tellix " << command << ": " << written.message() << "\n";
    return false;
  }
  out << "tellix " << command << ": table -> " << csv.string() << "\n";
  return true;
}

}  // namespace tellix
