/*
 * Add moves part_ forward through the sections of a number as its characters arrive, and Text
 * rebuilds a short equivalent from what was kept. Syntax is not checked here, so the characters
 * must already form a number.
 */
#include "formats/textio/decimal_folder.h"

#include <algorithm>

namespace tellix {

void DecimalFolder::Add(char c) {
  if (c == '+' || c == '-') {
    if (part_ == Part::Sign) sign_ = c;
    if (part_ == Part::ExponentSign) negativeExponent_ = c == '-';
    part_ = part_ == Part::Sign ? Part::Integer : Part::Exponent;
    return;
  }
  if (c == '.') {
    part_ = Part::Fraction;
    return;
  }
  if (c == 'e' || c == 'E') {
    part_ = Part::ExponentSign;
    return;
  }
  if (part_ == Part::Sign) part_ = Part::Integer;
  if (part_ == Part::ExponentSign) part_ = Part::Exponent;
  if (part_ == Part::Exponent) {
    exponent_ = std::min(kExponentLimit, exponent_ * 10 + (c - '0'));
    return;
  }
  const bool fraction = part_ == Part::Fraction;
  // Leading zeros take no room: "0.05" keeps "5" with scale_ -2, and Text gives "5e-2".
  if (digits_.empty() && c == '0') {
    if (fraction) --scale_;  // a leading zero after the point
    return;
  }
  if (digits_.size() < kKeptDigits) {
    digits_ += c;
    if (fraction) --scale_;
    return;
  }
  sticky_ = sticky_ || c != '0';
  if (!fraction) ++scale_;  // an integer digit not kept still counts its place
}

std::string DecimalFolder::Text() const {
  std::string text;
  if (sign_) text += sign_;
  if (digits_.empty()) return text + "0";
  text += digits_;
  std::int64_t power = scale_ + (negativeExponent_ ? -exponent_ : exponent_);
  // The extra 1 stands one place below the kept digits, so the power drops by one to leave their
  // value unchanged.
  if (sticky_) {
    text += '1';
    --power;
  }
  return text + "e" + std::to_string(power);
}

}  // namespace tellix
