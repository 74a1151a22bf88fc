/*
 * Parses a tab-separated score file line by line into a ScoreTable. The path overload opens the
 * file and names it in failures; the stream overload does the parsing. An optional first line sets
 * the kind, the header then fixes the number of components, and each later line must match it. A
 * failure at any line gives up the whole table.
 */
#include "analysis/score_table.h"

#include <cmath>
#include <fstream>

#include "formats/textio/number_parse.h"
#include "formats/textio/read_failure.h"
#include "formats/textio/text_reader.h"

namespace tellix {
namespace {

constexpr const char* kNameHeader = "DATA_NAME";
constexpr const char* kComponentPrefix = "PC";

// Splits at each tab and keeps empty fields: a trailing tab gives an empty last field, and an
// empty line gives one empty field, so fields[0] exists for any line.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const auto tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

bool IsScoreHeader(const std::vector<std::string>& fields) {
  if (fields.size() < 2 || fields[0] != kNameHeader) return false;
  // PC numbers must run from 1 without a gap: a header of PC1, PC3 fails at c = 2.
  for (std::size_t c = 1; c < fields.size(); ++c)
    if (fields[c] != kComponentPrefix + std::to_string(c)) return false;
  return true;
}

// The whole field as one finite number, else empty.
std::optional<double> Number(const std::string& field) {
  std::size_t used = 0;
  const double value = ParseStrtod(field, &used);
  // A partly used field such as 1.5x is refused by the size comparison; an empty field has size 0
  // as well, so it needs the test for used == 0.
  if (used == 0 || used != field.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

Status Damaged(std::string message) {
  return Status(StatusCode::Damaged, std::move(message));
}

}  // namespace

Result<ScoreTable> ReadScoreTable(std::istream& stream) {
  TextReader reader(stream);
  std::string line;
  ScoreTable table;
  long long number = 1;
  // A line the reader cut is refused rather than read (its last score short
  // of its digits).
  const auto readLine = [&] { return reader.ReadLine(line); };
  std::int64_t start = reader.Offset();
  bool read = readLine();
  if (read && line == kStandardisedScoresLine) {
    table.kind = ScoreKind::Standardised;
    start = reader.Offset();
    read = readLine();
    ++number;
  }
  if (Status kept = reader.LineKept(); !kept.ok()) return kept;
  // The line comes without its line end, but the offset counts it: a 13 character header closed by
  // a line feed moves the offset by 14, and by 13 when the file stops there.
  if (!read || !IsScoreHeader(Fields(line)) ||
      reader.Offset() - start == static_cast<std::int64_t>(line.size()))
    return Damaged("line " + std::to_string(number) +
                   " is not a score file header (DATA_NAME, PC1, PC2, ...)");
  table.components = static_cast<int>(Fields(line).size()) - 1;
  for (++number;; ++number) {
    start = reader.Offset();
    if (!readLine()) break;
    if (Status kept = reader.LineKept(); !kept.ok()) return kept;
    const auto where = "line " + std::to_string(number);
    // The writer ends every line; one without its line end was cut short.
    if (reader.Offset() - start == static_cast<std::int64_t>(line.size()))
      return Damaged(where + " is cut short: it has no line end");
    const auto fields = Fields(line);
    if (fields.size() != static_cast<std::size_t>(table.components) + 1 || fields[0].empty())
      return Damaged(where + " does not hold a name and " + std::to_string(table.components) +
                     " scores");
    // Appending in column order gives the layout Score relies on: with 3 components, object 2 and
    // component 1 are at 2 * 3 + 1 = 7.
    for (std::size_t c = 1; c < fields.size(); ++c) {
      const auto value = Number(fields[c]);
      if (!value) return Damaged(where + ": \"" + fields[c] + "\" is no score");
      table.scores.push_back(*value);
    }
    table.names.push_back(fields[0]);
  }
  // The loop ends alike at the end of the file and on a read error; without this test a partly
  // read table would pass as a whole one.
  if (reader.failed()) return Status(StatusCode::CannotRead, kUnreadableFileText);
  return table;
}

Result<ScoreTable> ReadScoreTable(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status(StatusCode::CannotOpen, "cannot open the score file").InFile(path);
  auto table = ReadScoreTable(in);
  if (!table) return table.status().InFile(path);
  return table;
}

}  // namespace tellix
