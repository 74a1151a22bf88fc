// The number and table forms the statistics reports share: p-values and
// degrees of freedom as peers print them, and padded table cells.
#pragma once

#include <cstddef>
#include <string>

namespace tellix {

// "p = " and a p-value as peers print it: four decimals, small ones in
// exponent form, and those beyond the double range as a bound.
std::string PValue(double p);

// The bare p-value of PValue, for table cells and CSV: "0.0123", "1.5e-06".
std::string PNumber(double p);

// Degrees of freedom: whole ones as integers, others with two decimals.
std::string Degrees(double df);

// The columns a UTF-8 text takes in a table of fixed-width characters: its
// characters, so that "Müll." takes five, as "Mull." does.
std::size_t TextWidth(const std::string& text);

// `text` padded with blanks to `width` columns, on the left when `right`.
std::string Padded(const std::string& text, std::size_t width, bool right);

}  // namespace tellix
