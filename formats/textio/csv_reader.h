// Reads a comma-separated table as RFC 4180 has it, the way spreadsheets and
// R write one: fields split at commas outside double quotes, a doubled quote
// inside quotes read as one quote, commas and line ends inside quotes kept,
// rows ended by CR LF or LF, a UTF-8 byte order mark at the start skipped.
// Every command that takes a table reads it through here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace tellix {

// The longest field and the most fields of a row the reader takes: a
// damaged file of one endless field costs no more than this.
inline constexpr std::size_t kMaxCsvFieldLength = 65535;
inline constexpr std::size_t kMaxCsvFields = 4096;

struct CsvRow {
  std::int64_t line;  // the line the row begins on, from 1
  std::vector<std::string> fields;
};

// The rows in file order; a row that is one empty line is left out.
using CsvRows = std::vector<CsvRow>;

// Empty, with `error` set to "line N: what is wrong", for a quote that is
// not closed, text after a closing quote, a quote inside a field that does
// not begin with one, a field or row above the bounds, or a stream that
// fails to read.
std::optional<CsvRows> ReadCsvRows(std::istream& stream, std::string& error);

// The same for a file; `error` then begins with the path.
std::optional<CsvRows> ReadCsvFile(const std::filesystem::path& path, std::string& error);

}  // namespace tellix
