// The specimen table (--table) and the CSV reader under it: the input up
// to its first NUL is the --factor (none when there is no NUL), the rest
// the table. The records a table gives are written again by the suite's
// CSV writer and read back the same; a table read gives each named record
// the cell of its factor's column.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "analysis/group_source.h"
#include "formats/files/private_folder.h"
#include "formats/textio/csv.h"
#include "formats/textio/csv_reader.h"
#include "fuzz/fuzz_input.h"

namespace {

using namespace tellix;

std::vector<std::vector<std::string>> Fields(const CsvRecords& records) {
  std::vector<std::vector<std::string>> fields;
  for (const CsvRecord& record : records) fields.push_back(record.fields);
  return fields;
}

void CheckRecordsWrittenAgain(const CsvRecords& records) {
  std::ostringstream out;
  for (const CsvRecord& record : records) {
    CsvRow row;
    for (const std::string& field : record.fields) row.Text(field);
    row.WriteTo(out);
  }
  std::istringstream in(out.str());
  const auto again = ReadCsvRecords(in);
  fuzz::Check(again.ok(), "records written again read back");
  fuzz::Check(Fields(*again) == Fields(records), "records written again read back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  const std::size_t nul = text.find('\0');
  const std::optional<std::string> factor =
      nul == std::string::npos ? std::nullopt : std::optional(text.substr(0, nul));
  const std::string table = nul == std::string::npos ? text : text.substr(nul + 1);

  std::istringstream csv(table);
  const auto records = ReadCsvRecords(csv);
  if (records) CheckRecordsWrittenAgain(*records);

  static PrivateFolder folder("tellix_fuzz_");
  const auto path = folder.path() / "specimens.csv";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << table;
  const auto read = SpecimenTable::Read(path, factor);
  fuzz::Check(read.ok() || !read.status().message().empty(), "a table refused is refused with why");
  fuzz::Check(records.ok() || !read.ok(), "a table the CSV reader refuses is refused");
  if (!read) return 0;
  const CsvRecords& rows = *records;
  const std::vector<std::string>& header = rows.front().fields;
  std::size_t column = 1;
  if (factor) column = std::find(header.begin() + 1, header.end(), *factor) - header.begin();
  fuzz::Check(column < header.size() && read->factor() == header[column],
              "the table groups by the factor asked for");
  fuzz::Check(read->names().size() + 1 == rows.size(), "every row after the header names a record");
  std::vector<std::string> names;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::string& name = rows[r].fields.front();
    const std::string cell = column < rows[r].fields.size() ? rows[r].fields[column] : "";
    fuzz::Check(read->names()[r - 1] == name, "the table's names are its first fields");
    fuzz::Check(read->GroupOf(name).value_or("") == cell, "a record's group is its factor's cell");
    names.push_back(name);
  }

  // The data: every record the table names but the first, and one it does
  // not (longer than any it names).
  std::size_t longest = 0;
  for (const std::string& name : names) longest = std::max(longest, name.size());
  const std::string stranger(longest + 1, '?');
  std::vector<std::string> objects(names.begin() + (names.empty() ? 0 : 1), names.end());
  objects.push_back(stranger);
  const GroupSource source(*read);
  const auto sample = GroupSample(objects, source);
  const bool grouping = std::any_of(objects.begin(), objects.end(), [&](const std::string& name) {
    return read->GroupOf(name).has_value();
  });
  fuzz::Check(sample.ok() == grouping, "a table is refused only when it groups no object");
  if (!grouping) return 0;
  fuzz::Check(sample->members.size() + sample->ungrouped.size() == objects.size() &&
                  !sample->ungrouped.empty() && sample->ungrouped.back() == stranger,
              "an object the table gives no group is left out and named");
  fuzz::Check(sample->unusedRows.size() == (names.empty() ? 0 : 1),
              "a row that names no object is named");
  return 0;
}
