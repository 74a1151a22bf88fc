// Reads a comma-separated table as RFC 4180 has it, the way spreadsheets and
// R write one: fields split at commas outside double quotes, a doubled quote
// inside quotes read as one quote, commas and line ends inside quotes kept,
// rows ended by CR LF or LF, a UTF-8 byte order mark at the start skipped.
// A quoted text that the suite's writer marked against spreadsheet formulas
// ("'=1+1") reads as the text it wrote ("=1+1"). Every command that takes a
// table reads it through here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "formats/status.h"

namespace tellix {

// The longest field and the most fields of a row the reader takes: a
// damaged file of one endless field costs no more than this.
inline constexpr std::size_t kMaxCsvFieldLength = 65535;
inline constexpr std::size_t kMaxCsvFields = 4096;

struct CsvRecord {
  std::int64_t line;  // the line the record begins on, from 1
  std::vector<std::string> fields;
};

// The records in file order; a record that is one empty line is left out.
using CsvRecords = std::vector<CsvRecord>;

// Fails (Damaged, "line N: what is wrong") for a quote that is not closed,
// text after a closing quote, a quote inside a field that does not begin
// with one, or a field or record above the bounds; CannotRead for a stream
// that fails to read.
Result<CsvRecords> ReadCsvRecords(std::istream& stream);

// The same for a file, the failure placed in it; CannotOpen when it cannot
// be opened.
Result<CsvRecords> ReadCsvFile(const std::filesystem::path& path);

}  // namespace tellix
