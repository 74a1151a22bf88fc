// Comma-separated tables for R, Python and spreadsheets: a text field in
// double quotes with each quote doubled (RFC 4180), numbers in the shortest
// form that reads back exactly, rows ended by CR LF.
#pragma once

#include <string>
#include <string_view>

namespace tellix {

std::string CsvQuoted(std::string_view text);

// `value` as a CSV number: FormatShortest's text.
std::string CsvNumber(double value);

}  // namespace tellix
