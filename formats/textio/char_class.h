// The character classes of the C locale, which every reader uses whatever
// the process locale is: the white space that separates tokens, and digits.
#pragma once

namespace tellix {

inline bool IsWhiteSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline bool IsDigit(int c) {
  return c >= '0' && c <= '9';
}

}  // namespace tellix
