// Locale-independent printf-style number formatting for every file the suite
// writes. The C library's printf follows the process locale, which a Qt
// program takes from the user's environment; these never do.
#pragma once

#include <string>

namespace tellix {

// How to print a value in exponent notation, as printf's "%W.Pe" / "%W.PE"
// does, with a chosen minimum number of exponent digits (printf uses two;
// the result grids and the contour file want three).
struct ExponentForm {
  int width = 0;           // right-aligned in at least this many characters
  int precision = 6;       // digits after the decimal point
  bool upperCase = false;  // "E" instead of "e"
  int exponentDigits = 2;  // minimum exponent digits, zero-padded
};

// Formats `value` as printf would with the given form, rounded correctly from
// the exact binary value as glibc does. Precision is capped at 300 digits.
std::string FormatExponent(double value, const ExponentForm& form);

// Formats `value` as printf's "%W.Pf" would: fixed point with `precision`
// digits after the point (capped at 300), right-aligned in at least `width`
// characters, rounded correctly from the exact binary value.
std::string FormatFixed(double value, int width, int precision);

// Formats `value` as printf's "%.Pg" would: `precision` significant digits
// (at least 1, capped at 300), in fixed or exponent notation by printf's
// rule, trailing zeros removed.
std::string FormatGeneral(double value, int precision);

// The shortest text that reads back as exactly `value` ("0.1", "1e-300").
std::string FormatShortest(double value);

}  // namespace tellix
