/*
 * Converts text without consulting the process locale: ParseAtol scans the digits itself, while
 * ParseStrtod hands the text to strtod_l with a "C" locale object.
 */
#include "formats/textio/number_parse.h"

#include <locale.h>

#include <cstdlib>
#include <limits>

#include "formats/textio/char_class.h"

namespace tellix {
namespace {

locale_t CLocale() {
  // Created once, at the first call, and kept until the process ends, so no caller frees it.
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

}  // namespace

std::int32_t ParseAtol(const std::string& text) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  std::size_t i = 0;
  while (i < text.size() && IsWhiteSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    // The bound is one above kMax because "-2147483648" is still in range; without a minus sign
    // the same digits are cut to 2147483647 below.
    if (value > kMax + 1) value = kMax + 1;  // saturated; keeps the product in range
  }
  if (negative) value = -value;
  if (value > kMax) return static_cast<std::int32_t>(kMax);
  if (value < kMin) return static_cast<std::int32_t>(kMin);
  return static_cast<std::int32_t>(value);
}

double ParseStrtod(const std::string& text, std::size_t* consumed) {
  char* end = nullptr;
  const double value = strtod_l(text.c_str(), &end, CLocale());
  // When nothing converts, strtod_l leaves end at the start of the text, which makes the count 0.
  if (consumed) *consumed = static_cast<std::size_t>(end - text.c_str());
  return value;
}

}  // namespace tellix
