// Rounding to the nearest integer with a half going to the even neighbour,
// as the drawing code of the suite rounds (std::round and qRound take halves
// away from zero). Values beyond the 32-bit range are held at its ends, and
// a value that is not a number gives 0.
#pragma once

#include <cmath>
#include <cstdint>

namespace tellix {

inline int RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);  // the default mode: to nearest, ties to even
  if (rounded <= INT32_MIN) return INT32_MIN;
  if (rounded >= INT32_MAX) return INT32_MAX;
  return static_cast<int>(rounded);
}

}  // namespace tellix
