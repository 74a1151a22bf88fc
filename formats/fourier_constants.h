// The values of pi and of a full turn that the outline code uses, written
// out to fifteen significant digits. Every program uses these same doubles
// (not M_PI), so that coefficients and outlines agree to the last bit.
#pragma once

namespace tellix {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kFullTurn = 6.28318530717958;

}  // namespace tellix
