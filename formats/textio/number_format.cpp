/*
 * Turns doubles into text with std::to_chars, which ignores the locale, in a stack buffer that the
 * precision cap keeps large enough. Values that are not finite branch off to NonFinite first.
 * FormatExponent and FormatFixed then pad on the left, whichever branch made the text;
 * FormatGeneral and FormatShortest return it bare.
 */
#include "formats/textio/number_format.h"

#include <charconv>
#include <cmath>

namespace tellix {
namespace {

// The sign comes from signbit because a nan compares false with 0, so value < 0 would miss its
// minus.
std::string NonFinite(double value, bool upperCase) {
  std::string text = std::isnan(value) ? "nan" : "inf";
  if (std::signbit(value)) text.insert(text.begin(), '-');
  if (upperCase)
    for (char& c : text) c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

std::string FormatExponent(double value, const ExponentForm& form) {
  std::string text;
  if (!std::isfinite(value)) {
    text = NonFinite(value, form.upperCase);
  } else {
    char buffer[400];  // sign, digit, point, 300 digits, exponent
    const int precision = form.precision < 0 ? 6 : (form.precision > 300 ? 300 : form.precision);
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, precision);
    // Were the buffer too small, the text would be empty rather than cut, and the search for 'e'
    // would find nothing.
    text.assign(buffer, ec == std::errc() ? end : buffer);
    // to_chars writes "d.ddde+XX" with at least two exponent digits; widen it.
    const auto e = text.find('e');
    if (e != std::string::npos) {
      // Skips the 'e' and the sign: in "1.000000e+00" the 'e' is at 8 and the digits start at 10,
      // so a minimum of 3 inserts one '0' there.
      const std::size_t digitsAt = e + 2;
      const int digits = static_cast<int>(text.size() - digitsAt);
      if (digits < form.exponentDigits)
        text.insert(digitsAt, static_cast<std::size_t>(form.exponentDigits - digits), '0');
      if (form.upperCase) text[e] = 'E';
    }
  }
  // Compared as int, so that a negative width pads nothing instead of turning into a huge unsigned
  // number.
  if (static_cast<int>(text.size()) < form.width)
    text.insert(0, static_cast<std::size_t>(form.width) - text.size(), ' ');
  return text;
}

std::string FormatFixed(double value, int width, int precision) {
  std::string text;
  if (!std::isfinite(value)) {
    text = NonFinite(value, false);
  } else {
    // A double below 1e309 has at most 309 digits before the point.
    char buffer[320 + 300];
    // With the cap the longest text is a sign, 309 digits, a point and 300 digits: 611 of the
    // buffer's 620 characters.
    const int digits = precision < 0 ? 6 : (precision > 300 ? 300 : precision);
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
    text.assign(buffer, ec == std::errc() ? end : buffer);
  }
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string FormatGeneral(double value, int precision) {
  if (!std::isfinite(value)) return NonFinite(value, false);
  char buffer[400];
  const int digits = precision < 1 ? 1 : (precision > 300 ? 300 : precision);
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  return std::string(buffer, ec == std::errc() ? end : buffer);
}

std::string FormatShortest(double value) {
  if (!std::isfinite(value)) return NonFinite(value, false);
  // The longest shortest form of a double, such as "-1.7976931348623157e+308", has 24 characters.
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, ec == std::errc() ? end : buffer);
}

}  // namespace tellix
