// Comma-separated tables for R, Python and spreadsheets, every one the suite
// writes made by this one writer: fields separated by commas, rows ended by
// CR LF, texts from the data in double quotes with each quote doubled
// (RFC 4180), numbers in the shortest form that reads back exactly.
//
// A text that begins with =, +, -, @, a tab or a carriage return would be
// taken by a spreadsheet as a formula, and a name chosen by whoever made the
// images could run one there: such a text is written with an apostrophe
// before it ("'=1+1"), which spreadsheets show as the text itself; so is a
// text that begins with apostrophes before such a start ("'=1" as "''=1"),
// so that the reader, which takes the first apostrophe off, gives it back.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace tellix {

// The data text of a field that Text wrote: without the apostrophe it put
// before a text that begins like a formula.
std::string_view CsvTextOf(std::string_view field);

class CsvRow {
 public:
  // A column name the suite chooses ("name", "PC1"), written as it is; it
  // holds no comma, quote or line end, and never begins like a formula.
  CsvRow& Label(std::string_view label);
  // A text from the data: an object's name, a group's label.
  CsvRow& Text(std::string_view text);
  // FormatShortest's text of `value`.
  CsvRow& Number(double value);
  CsvRow& Count(long long count);

  // Writes the row and its CR LF.
  void WriteTo(std::ostream& out) const;

 private:
  void Separate();
  std::string line_;
  bool empty_ = true;
};

}  // namespace tellix
