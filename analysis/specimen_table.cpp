/*
 * Turns a CSV table into a lookup from a record's name to its group, and writes such tables. Read
 * loads all records, settles the factor's column from the header, then checks and stores the rows;
 * GroupOf afterwards only looks up what was stored. Messages get their line number here and the
 * file's path as they leave Read.
 */
#include "analysis/specimen_table.h"

#include <algorithm>

#include "formats/textio/csv.h"
#include "formats/textio/csv_reader.h"

namespace tellix {
namespace {

constexpr const char* kNameHeader = "name";

Status AtLine(StatusCode code, std::int64_t line, const std::string& what) {
  return Status(code, "line " + std::to_string(line) + ": " + what);
}

// The factor's column: `factor` among the header's fields after the first,
// else the second field.
Result<std::size_t> FactorColumn(const CsvRecord& header,
                                 const std::optional<std::string>& factor) {
  if (header.fields.size() < 2)
    return AtLine(StatusCode::Refused, header.line,
                  "the header names no factor column (a specimen table is the record's name, "
                  "then one column per factor)");
  if (!factor) return std::size_t{1};
  // The search leaves out the name column, but the index counts from the first field: site in
  // name,species,site gives 2. Of two columns with the same heading the first is taken.
  const auto found = std::find(header.fields.begin() + 1, header.fields.end(), *factor);
  if (found != header.fields.end()) return static_cast<std::size_t>(found - header.fields.begin());
  std::string factors;
  for (std::size_t i = 1; i < header.fields.size(); ++i)
    factors += (i == 1 ? " \"" : ", \"") + header.fields[i] + "\"";
  return AtLine(StatusCode::Refused, header.line,
                "no column is headed \"" + *factor + "\"; the factors are" + factors);
}

}  // namespace

Result<SpecimenTable> SpecimenTable::Read(const std::filesystem::path& path,
                                          const std::optional<std::string>& factor) {
  const auto records = ReadCsvFile(path);
  if (!records) return records.status();
  if (records->empty())
    return Status(StatusCode::Damaged, "the table is empty; it needs a header row").InFile(path);
  const auto column = FactorColumn(records->front(), factor);
  if (!column) return column.status().InFile(path);
  SpecimenTable table;
  table.path_ = path;
  table.factor_ = records->front().fields[*column];
  // Where each name was first seen, for the message about a repeated one. It covers rows without a
  // group too, which groups_ leaves out.
  std::unordered_map<std::string, std::int64_t> lineOf;
  for (auto record = records->begin() + 1; record != records->end(); ++record) {
    const std::string& name = record->fields.front();
    if (name.empty())
      return AtLine(StatusCode::Damaged, record->line,
                    "the first field, the record's name, is empty")
          .InFile(path);
    // An existing entry is kept by emplace, so for a repeated name first still points to the line
    // of the earlier row.
    const auto [first, added] = lineOf.emplace(name, record->line);
    if (!added)
      return AtLine(StatusCode::Damaged, record->line,
                    "the name " + name + " is given twice (first on line " +
                        std::to_string(first->second) + ")")
          .InFile(path);
    table.names_.push_back(name);
    // A row too short to reach the column and an empty cell are treated alike: the name stays in
    // names_ but gets no group, so GroupOf returns nullopt.
    if (*column < record->fields.size() && !record->fields[*column].empty())
      table.groups_.emplace(name, record->fields[*column]);
  }
  return table;
}

std::optional<std::string> SpecimenTable::GroupOf(const std::string& name) const {
  const auto found = groups_.find(name);
  if (found == groups_.end()) return std::nullopt;
  return found->second;
}

void WriteSpecimenTable(std::ostream& out, const std::string& factor,
                        const std::vector<std::pair<std::string, std::string>>& rows) {
  CsvRow().Label(kNameHeader).Label(factor).WriteTo(out);
  // Names and values go through Text, which quotes them, so commas and quotes in them survive
  // reading back.
  for (const auto& [name, value] : rows) CsvRow().Text(name).Text(value).WriteTo(out);
}

}  // namespace tellix
