// The harmonic numbers a .nef file may hold: a conversion takes 20 unless
// the user says otherwise, and never more than the analysis accepts, so
// that every .nef file the suite writes can be analysed.
#pragma once

namespace tellix {

inline constexpr int kDefaultMaxHarmonic = 20;
inline constexpr int kLowestMaxHarmonic = 1;
inline constexpr int kHighestMaxHarmonic = 99;

}  // namespace tellix
