// The harmonics of the elliptic Fourier analysis: for n = 1 ... N the four
// sums over the steps of a chain of dx/dt and dy/dt times the change of
// cos(m t) and sin(m t), m = 2 n pi / T, scaled by T / (2 n^2 pi^2).
#pragma once

#include "formats/elliptic_fourier.h"

namespace tellix {

// Fills rows 1 ... N of `table` from the walk `geometry` (at least one step).
void ComputeHarmonics(const ChainGeometry& geometry, HarmonicTable& table);

}  // namespace tellix
