// The C library's text-to-number conversions that the suite's readers are
// defined by, always in the "C" locale whatever the process locale is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tellix {

// Like atol on the suite's 32-bit long: optional leading white space, an
// optional sign, then decimal digits; anything after the digits is ignored,
// no digits gives 0, and values beyond the 32-bit range saturate.
std::int32_t ParseAtol(const std::string& text);

// Like strtod: the longest leading part of `text` that forms a number
// (optional white space and sign, digits with a point and an exponent, inf,
// nan, hexadecimal); 0 when no number starts the text. `consumed`, when
// given, receives the number of characters the number took (0 for none).
double ParseStrtod(const std::string& text, std::size_t* consumed = nullptr);

}  // namespace tellix
