/*
 * Formats numbers and pads cells for text tables; PValue builds on PNumber, and Padded on
 * TextWidth.
 */
#include "cli/report_text.h"

#include <cmath>

#include "formats/textio/number_format.h"

namespace tellix {

std::string PNumber(double p) {
  // Below 1e-4 four decimals could round to 0.0000, so 0.00005 takes the exponent form.
  if (p >= 1e-4) return FormatFixed(p, 0, 4);
  if (p < 1e-300) return "<1e-300";
  return FormatExponent(p, {0, 2, false, 2});
}

std::string PValue(double p) {
  const std::string number = PNumber(p);
  // The bound's own "<" moves in front: "<1e-300" becomes "p < 1e-300".
  return number[0] == '<' ? "p < " + number.substr(1) : "p = " + number;
}

std::string Degrees(double df) {
  return FormatFixed(df, 0, df == std::floor(df) ? 0 : 2);
}

std::size_t TextWidth(const std::string& text) {
  // Every byte but the continuation bytes 10xxxxxx starts a character.
  std::size_t width = 0;
  // "ü" is two bytes, 0xC3 0xBC; only the first counts.
  for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return width;
}

std::string Padded(const std::string& text, std::size_t width, bool right) {
  const std::size_t taken = TextWidth(text);
  if (taken >= width) return text;
  const std::string pad(width - taken, ' ');
  return right ? pad + text : text + pad;
}

}  // namespace tellix
