// The principal component contour (.pcc) file: a line "C N", then per
// component c a line "Prin<c>" and three sets of N harmonic lines, under
// "-2StD", "MEAN" and "+2StD". Each coefficient is printf "%15.6e" with a
// three-digit exponent, four to a line; lines end with CR LF.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "formats/textio/number_format.h"

namespace tellix {

inline constexpr ExponentForm kPccValueForm{15, 6, false, 3};
inline constexpr std::string_view kComponentLabel = "Prin";
inline constexpr std::string_view kMinusLabel = "-2StD";
inline constexpr std::string_view kMeanLabel = "MEAN";
inline constexpr std::string_view kPlusLabel = "+2StD";

void WritePccHeader(std::ostream& stream, int count, int harmonics);

// One component's block; each set holds 4N coefficients in coefficient order.
void WritePccComponent(std::ostream& stream, int component, const std::vector<double>& minus,
                       const std::vector<double>& mean, const std::vector<double>& plus);

}  // namespace tellix
