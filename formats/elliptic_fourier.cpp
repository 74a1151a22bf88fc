#include "formats/elliptic_fourier.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "formats/chain_step.h"
#include "formats/fourier_constants.h"
#include "formats/harmonic_sums.h"

namespace tellix {
namespace {

// A code's step and what the harmonic sums need of it: dx / dt and dy / dt
// as dx * (1 / dt), the quotient itself, since dx and dy are -1, 0 or 1 and
// dt is 1 or sqrt(2).
struct CodeStep {
  ChainStepVector step;
  double xRate;
  double yRate;
};

CodeStep StepOf(std::int16_t code) {
  const ChainStepVector step = ChainStep(code);
  const double inverse = step.length == 1 ? 1 : 1 / std::sqrt(2.0);
  return {step, step.dx * inverse, step.dy * inverse};
}

// Walks the chain once, filling in steps, cumulative points and the steps'
// rates (each as long as the chain), and the bounding box. The box is kept
// in integers and held as doubles at the end, which is the same: every
// chain has a point.
void WalkChain(std::span<const std::int16_t> codes, ChainGeometry& g,
               std::span<StepRates> rates) noexcept {
  ChainGeometry::Step* const steps = g.steps.data();
  ChainGeometry::Point* const points = g.points.data();
  double t = 0;
  int x = 0, y = 0;
  int minX = std::numeric_limits<int>::max(), maxX = std::numeric_limits<int>::min();
  int minY = minX, maxY = maxX;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const CodeStep coded = StepOf(codes[i]);
    const ChainStepVector& step = coded.step;
    t += step.length;
    x += step.dx;
    y += step.dy;
    steps[i] = {step.length, step.dx, step.dy};
    points[i] = {t, x, y};
    rates[i] = {t, coded.xRate, coded.yRate};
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

// A0 and C0: the mean of x and y over the arc length of the polygon, each
// step's length times twice its mid-point, added in step order.
HarmonicRow CentreOf(const ChainGeometry& g) {
  double sx = 0, sy = 0;
  int x = 0, y = 0;
  for (std::size_t i = 0; i < g.steps.size(); ++i) {
    const ChainGeometry::Step& step = g.steps[i];
    sx += step.dt * (2 * x + step.dx);
    sy += step.dt * (2 * y + step.dy);
    x = g.points[i].x;
    y = g.points[i].y;
  }
  return {sx / (2 * g.perimeter), 0, sy / (2 * g.perimeter), 0};
}

}  // namespace

bool ComputeEllipticFourier(std::span<const std::int16_t> codes, HarmonicTable& table,
                            ChainGeometry& geometry) {
  if (codes.empty() || table.harmonics() > kMaxAnalysedHarmonic) return false;
  ChainGeometry g;
  std::vector<StepRates> rates;
  try {
    g.steps.resize(codes.size());
    g.points.resize(codes.size());
    rates.resize(codes.size());
  } catch (const std::bad_alloc&) {
    return false;
  }
  WalkChain(codes, g, rates);
  ComputeHarmonics(rates, g.perimeter, table);
  table[0] = CentreOf(g);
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
