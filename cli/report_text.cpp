#include "cli/report_text.h"

#include <cmath>

#include "formats/textio/number_format.h"

namespace tellix {

std::string PNumber(double p) {
  if (p >= 1e-4) return FormatFixed(p, 0, 4);
  if (p < 1e-300) return "<1e-300";
  return FormatExponent(p, {0, 2, false, 2});
}

std::string PValue(double p) {
  const std::string number = PNumber(p);
  return number[0] == '<' ? "p < " + number.substr(1) : "p = " + number;
}

std::string Degrees(double df) {
  return FormatFixed(df, 0, df == std::floor(df) ? 0 : 2);
}

std::string Padded(const std::string& text, std::size_t width, bool right) {
  if (text.size() >= width) return text;
  const std::string pad(width - text.size(), ' ');
  return right ? pad + text : text + pad;
}

}  // namespace tellix
