// The outline that Orbisk draws for one .nef record: the harmonics summed at
// 360 equal steps of the parameter, with no centre term.
#pragma once

#include <span>
#include <vector>

#include "formats/elliptic_fourier.h"

namespace tellix {

inline constexpr int kReconstructionPoints = 360;

// `coefficients` holds a1 b1 c1 d1 a2 ... d_N, four per harmonic. Point i,
// i = 0 ... 359, sums harmonic n at the angle n * kFullTurn * i / 360. With
// no harmonic every point is the origin.
std::vector<OutlinePoint> ReconstructNef(std::span<const double> coefficients);

}  // namespace tellix
