// A decimal number's text kept in bounded room however long it is. Past the
// first kKeptDigits significant digits only whether any further digit is
// not 0 can change the nearest double, so those digits fold into one sticky
// digit and a power of ten; the exponent saturates far beyond the double
// range. The folded text converts to the same double as the whole text.
#pragma once

#include <cstdint>
#include <string>

namespace tellix {

class DecimalFolder {
 public:
  // The characters of [sign] digits [. digits] [e|E [sign] digits], in order.
  void Add(char c);
  std::string Text() const;

 private:
  // A double's nearest value is decided within 768 significant digits.
  static constexpr std::size_t kKeptDigits = 800;
  static constexpr std::int64_t kExponentLimit = 1'000'000'000;
  enum class Part { Sign, Integer, Fraction, ExponentSign, Exponent };

  Part part_ = Part::Sign;
  char sign_ = 0;
  std::string digits_;      // the significant digits kept
  bool sticky_ = false;     // a digit not kept was not 0
  std::int64_t scale_ = 0;  // the value is digits_ times 10^(scale_ + exponent)
  bool negativeExponent_ = false;
  std::int64_t exponent_ = 0;
};

}  // namespace tellix
