/*
 * Runs the caller's table writer on a finished classic file and turns its result into one console
 * line; a run that asked for no table counts as a success.
 */
#include "cli/csv_option.h"

#include "cli/csv_export.h"

namespace tellix {

bool WriteCsvWhenAsked(bool wanted, const std::filesystem::path& classic, CsvWriter writer,
                       const std::string& command, std::ostream& out, std::ostream& err) {
  if (!wanted) return true;
  const std::filesystem::path csv = CsvBeside(classic);
  std::string error;
  if (!writer(classic, csv, error)) {
    err << "tellix " << command << ": " << error << "\n";
    return false;
  }
  out << "tellix " << command << ": table -> " << csv.string() << "\n";
  return true;
}

}  // namespace tellix
