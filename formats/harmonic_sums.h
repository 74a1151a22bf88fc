// The harmonics of the elliptic Fourier analysis: for n = 1 ... N the four
// sums over the steps of a chain of dx/dt and dy/dt times the change of
// cos(m t) and sin(m t), m = 2 n pi / T, scaled by T / (2 n^2 pi^2).
#pragma once

#include <span>

#include "formats/harmonic_table.h"

namespace tellix {

// What the sums need of a step: the arc length after it, dx/dt and dy/dt.
struct StepRates {
  double t;
  double xRate;
  double yRate;
};

// Fills rows 1 ... N of `table` from the steps of a walk of length T (at
// least one step).
void ComputeHarmonics(std::span<const StepRates> steps, double T, HarmonicTable& table);

}  // namespace tellix
