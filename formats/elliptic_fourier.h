// Elliptic Fourier analysis of a closed chain (Kuhl and Giardina): the exact
// coefficients of the piecewise-linear outline, and the outline point that a
// table of coefficients gives at a phase angle.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "formats/harmonic_table.h"

namespace tellix {

// The walk along a chain from the origin, step by step: t, x and y after
// step i, and the bounding box of those points (the displays use it).
struct ChainGeometry {
  struct Step {
    double dt;
    int dx;
    int dy;
  };
  struct Point {
    double t;  // arc length after the step, added in step order
    int x;
    int y;
  };
  std::vector<Step> steps;
  std::vector<Point> points;
  double perimeter = 0;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// The largest N the analysis takes: the angles 2 pi n t / T stay below the
// range in which its cosines and sines keep their precision.
inline constexpr int kMaxAnalysedHarmonic = 150'000;

// Fills rows 0 ... N of `table` (N = table.harmonics()) from the codes and
// `geometry` with the walk. Returns false, leaving both untouched, when the
// work arrays cannot be allocated, the chain has no step or N is above
// kMaxAnalysedHarmonic. The coefficients are those of the defining sums with
// the C library's cos and sin to within 1e-12 of each harmonic's amplitude.
bool ComputeEllipticFourier(std::span<const std::int16_t> codes, HarmonicTable& table,
                            ChainGeometry& geometry);
// The same coefficients and the chain's length, without the walk, for
// callers that draw nothing.
bool ComputeEllipticFourier(std::span<const std::int16_t> codes, HarmonicTable& table,
                            double& perimeter);

struct OutlinePoint {
  double x;
  double y;
};

// The outline point at phase `phi` (radians, one turn over the outline):
// the harmonics summed in ascending n, plus A0 and C0 when `withCentre`.
OutlinePoint EvaluateEllipticFourier(const HarmonicTable& table, double phi, bool withCentre);

}  // namespace tellix
