/*
 * Turns a NEF, score or PCA result file into a CSV table by reading the file back and streaming
 * rows into a replacing file. Each of the three writers opens and checks its source first, so an
 * unreadable one leaves the table untouched. The rows then go through WriteTable, which commits
 * them once the filling function has succeeded. Scores and axes are loaded whole beforehand,
 * whereas NEF records are read one at a time while the table is being written.
 */
#include "cli/csv_export.h"

#include <fstream>

#include "analysis/score_table.h"
#include "formats/files/replacing_file.h"
#include "formats/nef_record.h"
#include "formats/status.h"
#include "formats/textio/csv.h"
#include "pca/principal_axes.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

// Writes `fill`'s rows through a replacing file, so an old table survives a
// failure and no half table is left.
template <typename Fill>
Status WriteTable(const fs::path& csv, Fill fill) {
  ReplacingFile file(csv);
  if (!file.opened().ok()) return file.opened().InFile(csv);
  // Returning before Commit is what keeps a partial table from replacing the old one. The status
  // passes unchanged because a failing fill has already named its source file.
  if (Status filled = fill(file.stream()); !filled.ok()) return filled;
  return file.Commit().InFile(csv);
}

}  // namespace

fs::path CsvBeside(const fs::path& classic) {
  return fs::path(classic.string() + ".csv");
}

Status WriteNefCsv(const fs::path& nef, const fs::path& csv) {
  std::ifstream input(nef, std::ios::binary);
  if (!input) return Status(StatusCode::CannotOpen, "cannot open the file").InFile(nef);
  TextReader reader(input);
  const Result<NefHeader> header = ReadNefHeader(reader);
  if (!header) return header.status().InFile(nef);
  // This count sizes both the heading and every record read below, four values per harmonic: 20
  // harmonics give 80 columns after the name.
  const int harmonics = header->harmonics.value_or(kDefaultNefHarmonics);
  return WriteTable(csv, [&](std::ostream& out) {
    CsvRow head;
    head.Label("name");
    for (int i = 0; i < 4 * harmonics; ++i) head.Label(CoefficientName(i));
    head.WriteTo(out);
    NefRecord record;
    for (;;) {
      const Result<NefRead> read = ReadNefRecord(reader, harmonics, NefNumberRule::ScanLf, record);
      if (!read.ok()) return read.status().InFile(nef);
      if (*read == NefRead::EndOfData) return Status();
      CsvRow row;
      row.Text(record.name);
      for (const double value : record.values) row.Number(value);
      row.WriteTo(out);
    }
  });
}

Status WriteScoresCsv(const fs::path& pcs, const fs::path& csv) {
  const auto table = ReadScoreTable(pcs);
  if (!table) return table.status();
  return WriteTable(csv, [&](std::ostream& out) {
    CsvRow head;
    head.Label("name");
    for (int c = 1; c <= table->components; ++c) head.Label("PC" + std::to_string(c));
    head.WriteTo(out);
    for (int o = 0; o < table->objects(); ++o) {
      CsvRow row;
      row.Text(table->names[o]);
      for (int c = 0; c < table->components; ++c) row.Number(table->Score(o, c));
      row.WriteTo(out);
    }
    return Status();
  });
}

Status WritePcaCsv(const fs::path& pcr, const fs::path& csv) {
  const auto read = ReadPrincipalAxes(pcr, AxesEigenvalues::Read);
  if (!read) return read.status();
  const PrincipalAxes& axes = *read;
  double total = 0;
  for (const double value : axes.eigenvalues) total += value;
  return WriteTable(csv, [&](std::ostream& out) {
    CsvRow head;
    head.Label("component").Label("eigenvalue").Label("proportion").Label("cumulative");
    // The eigenvectors hold entries for the analysed coefficients alone, so the headings must skip
    // the others in the same order. With a1, b1 and c1 left out, the first of these columns is d1.
    for (std::size_t i = 0; i < axes.flags.size(); ++i)
      if (axes.flags[i] == 1) head.Label(CoefficientName(static_cast<int>(i)));
    head.WriteTo(out);
    double cumulative = 0;
    for (int j = 0; j < axes.size; ++j) {
      const double eigenvalue = axes.eigenvalues[j];
      cumulative += eigenvalue;
      CsvRow row;
      // Eigenvalues 6, 3 and 1 give the second row the proportion 0.3 and the cumulative 0.9. A
      // total of zero writes 0 instead of dividing by it.
      row.Count(j + 1).Number(eigenvalue).Number(total > 0 ? eigenvalue / total : 0);
      row.Number(total > 0 ? cumulative / total : 0);
      for (int k = 0; k < axes.size; ++k) row.Number(axes.Eigenvector(j, k));
      row.WriteTo(out);
    }
    return Status();
  });
}

}  // namespace tellix
