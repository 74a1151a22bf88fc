#include "cli/report_text.h"

#include <charconv>
#include <cmath>

#include "formats/textio/number_format.h"

namespace tellix {

std::string Fixed(double value, int digits) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, digits);
  return std::string(text, end.ptr);
}

std::string PNumber(double p) {
  if (p >= 1e-4) return Fixed(p, 4);
  if (p < 1e-300) return "<1e-300";
  return FormatExponent(p, {0, 2, false, 2});
}

std::string PValue(double p) {
  const std::string number = PNumber(p);
  return number[0] == '<' ? "p < " + number.substr(1) : "p = " + number;
}

std::string Degrees(double df) {
  return Fixed(df, df == std::floor(df) ? 0 : 2);
}

std::string Padded(const std::string& text, std::size_t width, bool right) {
  if (text.size() >= width) return text;
  const std::string pad(width - text.size(), ' ');
  return right ? pad + text : text + pad;
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace tellix
