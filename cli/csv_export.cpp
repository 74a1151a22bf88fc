#include "cli/csv_export.h"

#include <fstream>

#include "analysis/score_table.h"
#include "formats/files/replacing_file.h"
#include "formats/nef_file.h"
#include "formats/textio/csv.h"
#include "formats/textio/line_end.h"
#include "pca/principal_axes.h"

namespace tellix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLetters = "abcd";

std::string CoefficientName(int index) {
  return kLetters[index % 4] + std::to_string(index / 4 + 1);
}

// Writes `fill`'s rows through a replacing file, so an old table survives a
// failure and no half table is left.
template <typename Fill>
bool WriteTable(const fs::path& csv, std::string& error, Fill fill) {
  ReplacingFile file(csv);
  if (!file.ok()) {
    error = csv.string() + ": " + file.error();
    return false;
  }
  if (!fill(file.stream())) return false;
  if (!file.Commit(&error)) {
    error = csv.string() + ": " + error;
    return false;
  }
  return true;
}

}  // namespace

fs::path CsvBeside(const fs::path& classic) {
  return fs::path(classic.string() + ".csv");
}

bool WriteNefCsv(const fs::path& nef, const fs::path& csv, std::string& error) {
  std::ifstream input(nef, std::ios::binary);
  if (!input) {
    error = nef.string() + ": cannot open the file";
    return false;
  }
  TextReader reader(input);
  const NefHeader header = ReadNefHeader(reader);
  const int harmonics = header.harmonics.value_or(kDefaultNefHarmonics);
  return WriteTable(csv, error, [&](std::ostream& out) {
    out << "name";
    for (int i = 0; i < 4 * harmonics; ++i) out << ',' << CoefficientName(i);
    out << kLineEnd;
    NefRecord record;
    for (long long number = 1;; ++number) {
      const NefReadResult result = ReadNefRecord(reader, harmonics, NefNumberRule::ScanLf, record);
      if (result == NefReadResult::EndOfData) return true;
      if (result == NefReadResult::CutShort) {
        error = nef.string() + ": record " + std::to_string(number) + " is cut short";
        return false;
      }
      out << CsvQuoted(record.name);
      for (const double value : record.values) out << ',' << CsvNumber(value);
      out << kLineEnd;
    }
  });
}

bool WriteScoresCsv(const fs::path& pcs, const fs::path& csv, std::string& error) {
  std::string problem;
  const auto table = ReadScoreTable(pcs, problem);
  if (!table) {
    error = pcs.string() + ": " + problem;
    return false;
  }
  return WriteTable(csv, error, [&](std::ostream& out) {
    out << "name";
    for (int c = 1; c <= table->components; ++c) out << ",PC" << c;
    out << kLineEnd;
    for (int o = 0; o < table->objects(); ++o) {
      out << CsvQuoted(table->names[o]);
      for (int c = 0; c < table->components; ++c) out << ',' << CsvNumber(table->Score(o, c));
      out << kLineEnd;
    }
    return true;
  });
}

bool WritePcaCsv(const fs::path& pcr, const fs::path& csv, std::string& error) {
  PrincipalAxes axes;
  if (!ReadPrincipalAxes(pcr, AxesEigenvalues::Read, axes)) {
    error = pcr.string() + ": cannot read the PCA result file, or it is damaged";
    return false;
  }
  double total = 0;
  for (const double value : axes.eigenvalues) total += value;
  return WriteTable(csv, error, [&](std::ostream& out) {
    out << "component,eigenvalue,proportion,cumulative";
    for (std::size_t i = 0; i < axes.flags.size(); ++i)
      if (axes.flags[i] == 1) out << ',' << CoefficientName(static_cast<int>(i));
    out << kLineEnd;
    double cumulative = 0;
    for (int j = 0; j < axes.size; ++j) {
      const double eigenvalue = axes.eigenvalues[j];
      cumulative += eigenvalue;
      out << j + 1 << ',' << CsvNumber(eigenvalue) << ','
          << CsvNumber(total > 0 ? eigenvalue / total : 0) << ','
          << CsvNumber(total > 0 ? cumulative / total : 0);
      for (int k = 0; k < axes.size; ++k) out << ',' << CsvNumber(axes.Eigenvector(j, k));
      out << kLineEnd;
    }
    return true;
  });
}

}  // namespace tellix
