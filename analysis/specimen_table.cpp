#include "analysis/specimen_table.h"

#include <algorithm>

#include "formats/textio/csv.h"
#include "formats/textio/csv_reader.h"
#include "formats/textio/line_end.h"

namespace tellix {
namespace {

constexpr const char* kNameHeader = "name";

std::string Place(const std::filesystem::path& path, std::int64_t line) {
  return path.string() + ": line " + std::to_string(line) + ": ";
}

// The factor's column: `factor` among the header's fields after the first,
// else the second field.
std::optional<std::size_t> FactorColumn(const std::filesystem::path& path, const CsvRow& header,
                                        const std::optional<std::string>& factor,
                                        std::string& error) {
  if (header.fields.size() < 2) {
    error = Place(path, header.line) +
            "the header names no factor column (a specimen table is the record's name, then "
            "one column per factor)";
    return std::nullopt;
  }
  if (!factor) return 1;
  const auto found = std::find(header.fields.begin() + 1, header.fields.end(), *factor);
  if (found != header.fields.end()) return found - header.fields.begin();
  error = Place(path, header.line) + "no column is headed \"" + *factor + "\"; the factors are";
  for (std::size_t i = 1; i < header.fields.size(); ++i)
    error += (i == 1 ? " \"" : ", \"") + header.fields[i] + "\"";
  return std::nullopt;
}

}  // namespace

std::optional<SpecimenTable> SpecimenTable::Read(const std::filesystem::path& path,
                                                 const std::optional<std::string>& factor,
                                                 std::string& error) {
  const auto rows = ReadCsvFile(path, error);
  if (!rows) return std::nullopt;
  if (rows->empty()) {
    error = path.string() + ": the table is empty; it needs a header row";
    return std::nullopt;
  }
  const auto column = FactorColumn(path, rows->front(), factor, error);
  if (!column) return std::nullopt;
  SpecimenTable table;
  table.path_ = path;
  table.factor_ = rows->front().fields[*column];
  std::unordered_map<std::string, std::int64_t> lineOf;
  for (auto row = rows->begin() + 1; row != rows->end(); ++row) {
    const std::string& name = row->fields.front();
    if (name.empty()) {
      error = Place(path, row->line) + "the first field, the record's name, is empty";
      return std::nullopt;
    }
    const auto [first, added] = lineOf.emplace(name, row->line);
    if (!added) {
      error = Place(path, row->line) + "the name " + name + " is given twice (first on line " +
              std::to_string(first->second) + ")";
      return std::nullopt;
    }
    table.names_.push_back(name);
    if (*column < row->fields.size() && !row->fields[*column].empty())
      table.groups_.emplace(name, row->fields[*column]);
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
  out << kNameHeader << ',' << factor << kLineEnd;
  for (const auto& [name, value] : rows) out << CsvQuoted(name) << ',' << CsvQuoted(value) << kLineEnd;
}

}  // namespace tellix
