// How well the first n harmonics describe one outline, for n = 1 ... N: the
// share of the outline's Fourier power they hold and how far their
// reconstruction lies from the chain. A user picks the harmonic count from
// these instead of by habit.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "formats/harmonic_table.h"

namespace tellix {

struct HarmonicFit {
  // The outline's whole power: the mean squared distance of the polygon
  // from its centre over the arc length. By Parseval it is the sum of
  // (a^2 + b^2 + c^2 + d^2) / 2 over all harmonics, so the shares below do
  // not depend on N.
  double totalPower = 0;
  // Index n - 1 holds the value for harmonics 1 ... n.
  std::vector<double> powerShare;              // power of 1 ... n over the total
  std::vector<double> powerShareWithoutFirst;  // power of 2 ... n over the total less the first's
  std::vector<double> meanError;  // mean distance, in pixels, of the chain's points from
  std::vector<double> maxError;   // the reconstruction at their phase, and the largest
};

// The power of one harmonic, (a^2 + b^2 + c^2 + d^2) / 2.
double HarmonicPower(const HarmonicRow& row);

// The shares of `table`'s harmonics in `totalPower`. Where the total less
// the first harmonic's power is no more than rounding (an ellipse), the
// share without the first harmonic is 1 at every n.
void FillPowerShares(const HarmonicTable& table, double totalPower, HarmonicFit& fit);

// The fit of the chain `codes` for n = 1 ... maxHarmonics; empty when the
// chain has no code or its work arrays cannot be allocated.
std::optional<HarmonicFit> FitHarmonics(std::span<const std::int16_t> codes, int maxHarmonics);

// The smallest n whose share in `shares` reaches `target`, or empty.
std::optional<int> HarmonicsReaching(std::span<const double> shares, double target);

}  // namespace tellix
