/*
 * Builds a row as one string, a field at a time, and holds the rule for the apostrophe that Text
 * adds and CsvTextOf takes off again.
 */
#include "formats/textio/csv.h"

#include <algorithm>

#include "formats/textio/line_end.h"
#include "formats/textio/number_format.h"

namespace tellix {
namespace {

bool BeginsLikeFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

// Whether the text, after any apostrophes it begins with, begins like a
// formula: the texts the writer marks with one more apostrophe.
bool NeedsMark(std::string_view text) {
  // For a text of apostrophes alone the search gives npos; min turns it into the size, so that
  // substr gives an empty text and does not throw.
  return BeginsLikeFormula(text.substr(std::min(text.find_first_not_of('\''), text.size())));
}

}  // namespace

std::string_view CsvTextOf(std::string_view field) {
  // Only a mark is removed: '=1 becomes =1, while 'quoted' keeps its apostrophe.
  if (field.size() > 1 && field.front() == '\'' && NeedsMark(field.substr(1)))
    field.remove_prefix(1);
  return field;
}

void CsvRow::Separate() {
  // A flag, since line_ is still empty after an empty first Label.
  if (!empty_) line_ += ',';
  empty_ = false;
}

CsvRow& CsvRow::Label(std::string_view label) {
  Separate();
  line_ += label;
  return *this;
}

CsvRow& CsvRow::Text(std::string_view text) {
  Separate();
  line_ += '"';
  if (NeedsMark(text)) line_ += '\'';
  for (const char c : text) {
    if (c == '"') line_ += '"';
    line_ += c;
  }
  line_ += '"';
  return *this;
}

CsvRow& CsvRow::Number(double value) {
  Separate();
  line_ += FormatShortest(value);
  return *this;
}

CsvRow& CsvRow::Count(long long count) {
  Separate();
  line_ += std::to_string(count);
  return *this;
}

void CsvRow::WriteTo(std::ostream& out) const {
  out << line_ << kLineEnd;
}

}  // namespace tellix
