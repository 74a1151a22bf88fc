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

// Walks the chain once, building steps, cumulative points and bounding box.
// The box is kept in integers and held as doubles at the end, which is the
// same: every chain has a point.
void WalkChain(std::span<const std::int16_t> codes, ChainGeometry& g) {
  g.steps.resize(codes.size());
  g.points.resize(codes.size());
  double t = 0;
  int x = 0, y = 0;
  int minX = std::numeric_limits<int>::max(), maxX = std::numeric_limits<int>::min();
  int minY = minX, maxY = maxX;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const ChainStepVector step = LookUpStep(codes[i]);
    t += step.length;
    x += step.dx;
    y += step.dy;
    g.steps[i] = {step.length, step.dx, step.dy};
    g.points[i] = {t, x, y};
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
}

// A0 and C0: the mean of x and y over the arc length of the polygon.
void ComputeCentre(const ChainGeometry& g, HarmonicTable& table) {
  double sx = 0, sy = 0;
  int previousX = 0, previousY = 0;
  for (std::size_t i = 0; i < g.steps.size(); ++i) {
    const auto& step = g.steps[i];
    sx += step.dt * (2 * previousX + step.dx);
    sy += step.dt * (2 * previousY + step.dy);
    previousX = g.points[i].x;
    previousY = g.points[i].y;
  }
  table[0] = {sx / (2 * g.perimeter), 0, sy / (2 * g.perimeter), 0};
}

}  // namespace

bool ComputeEllipticFourier(std::span<const std::int16_t> codes, HarmonicTable& table,
                            ChainGeometry& geometry) {
  if (codes.empty() || table.harmonics() > kMaxAnalysedHarmonic) return false;
  ChainGeometry g;
  try {
    WalkChain(codes, g);
    ComputeHarmonics(g, table);  // allocates before it writes a row
  } catch (const std::bad_alloc&) {
    return false;
  }
  ComputeCentre(g, table);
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
