#include "formats/elliptic_fourier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>

#include "formats/chain_step.h"
#include "formats/fourier_constants.h"
#include "formats/harmonic_sums.h"

namespace tellix {
namespace {

// The steps of the eight codes, looked up rather than computed per step.
ChainStepVector LookUpStep(std::int16_t code) {
  static const auto kSteps = [] {
    std::array<ChainStepVector, 8> steps;
    for (int c = 0; c < 8; ++c) steps[c] = ChainStep(c);
    return steps;
  }();
  return code >= 0 && code < 8 ? kSteps[code] : ChainStep(code);
}

// The sums of the centre terms: Sx and Sy.
struct CentreSums {
  double sx = 0;
  double sy = 0;
};

// Walks the chain once, building steps, cumulative points and bounding box,
// and adding up the centre sums on the way. The box is kept in integers and
// held as doubles at the end, which is the same: every chain has a point.
CentreSums WalkChain(std::span<const std::int16_t> codes, ChainGeometry& g) {
  g.steps.reserve(codes.size());
  g.points.reserve(codes.size());
  CentreSums centre;
  double t = 0;
  int x = 0, y = 0;
  int minX = std::numeric_limits<int>::max(), maxX = std::numeric_limits<int>::min();
  int minY = minX, maxY = maxX;
  for (const std::int16_t code : codes) {
    const ChainStepVector step = LookUpStep(code);
    centre.sx += step.length * (2 * x + step.dx);
    centre.sy += step.length * (2 * y + step.dy);
    t += step.length;
    x += step.dx;
    y += step.dy;
    g.steps.push_back({step.length, step.dx, step.dy});
    g.points.push_back({t, x, y});
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  g.minX = minX;
  g.maxX = maxX;
  g.minY = minY;
  g.maxY = maxY;
  g.perimeter = t;
  return centre;
}

}  // namespace

bool ComputeEllipticFourier(std::span<const std::int16_t> codes, HarmonicTable& table,
                            ChainGeometry& geometry) {
  if (codes.empty() || table.harmonics() > kMaxAnalysedHarmonic) return false;
  ChainGeometry g;
  CentreSums centre;
  try {
    centre = WalkChain(codes, g);
  } catch (const std::bad_alloc&) {
    return false;
  }
  ComputeHarmonics(g, table);
  // A0 and C0: the mean of x and y over the arc length of the polygon.
  table[0] = {centre.sx / (2 * g.perimeter), 0, centre.sy / (2 * g.perimeter), 0};
  geometry = std::move(g);
  return true;
}

OutlinePoint EvaluateEllipticFourier(const HarmonicTable& table, double phi, bool withCentre) {
  double x = 0, y = 0;
  for (int n = 1; n <= table.harmonics(); ++n) {
    const auto& row = table[n];
    const double angle = n * phi;
    const double cosine = std::cos(angle), sine = std::sin(angle);
    x += row.a * cosine + row.b * sine;
    y += row.c * cosine + row.d * sine;
  }
  if (withCentre) {
    x += table.A0();
    y += table.C0();
  }
  return {x, y};
}

}  // namespace tellix
