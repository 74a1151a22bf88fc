/*
 * Builds single CSV fields as strings and adds no commas or row ends, which stay the caller's
 * part.
 */
#include "formats/textio/csv.h"

#include "formats/textio/number_format.h"

namespace tellix {

std::string CsvQuoted(std::string_view text) {
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::string CsvNumber(double value) {
  return FormatShortest(value);
}

}  // namespace tellix
