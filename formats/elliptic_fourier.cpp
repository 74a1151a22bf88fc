#include "formats/elliptic_fourier.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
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
  static constexpr double kInverseLengths[2] = {1 / kStepLengths[0], 1 / kStepLengths[1]};
  const ChainStepVector step = ChainStep(code);
  const double inverse = kInverseLengths[code & 1];
  return {step, step.dx * inverse, step.dy * inverse};
}

// Walks the chain once for what the sums need: each step's rates and the
// arc length after it, the perimeter, and A0 and C0, the mean of x and y
// over the arc length of the polygon (each step's length times twice its
// mid-point, added in step order).
HarmonicRow WalkRates(std::span<const std::int16_t> codes, StepRates* rates,
                      double& perimeter) noexcept {
  double t = 0, sx = 0, sy = 0;
  int x = 0, y = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const CodeStep coded = StepOf(codes[i]);
    const ChainStepVector& step = coded.step;
    sx += step.length * (2 * x + step.dx);
    sy += step.length * (2 * y + step.dy);
    t += step.length;
    x += step.dx;
    y += step.dy;
    rates[i] = {t, coded.xRate, coded.yRate};
  }
  perimeter = t;
  return {sx / (2 * t), 0, sy / (2 * t), 0};
}

// The walk as the displays draw it: steps, cumulative points (t as the
// rates have it) and the bounding box, kept in integers and held as
// doubles at the end, which is the same: every chain has a point.
void WalkGeometry(std::span<const std::int16_t> codes, const StepRates* rates, double perimeter,
                  ChainGeometry& g) noexcept {
  int x = 0, y = 0;
  int minX = std::numeric_limits<int>::max(), maxX = std::numeric_limits<int>::min();
  int minY = minX, maxY = maxX;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const ChainStepVector step = ChainStep(codes[i]);
    x += step.dx;
    y += step.dy;
    g.steps[i] = {step.length, step.dx, step.dy};
    g.points[i] = {rates[i].t, x, y};
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  g.minX = minX;
  g.maxX = maxX;
  g.minY = minY;
  g.maxY = maxY;
  g.perimeter = perimeter;
}

bool Analyse(std::span<const std::int16_t> codes, HarmonicTable& table, double& perimeter,
             ChainGeometry* geometry) {
  if (codes.empty() || table.harmonics() > kMaxAnalysedHarmonic) return false;
  std::unique_ptr<StepRates[]> rates;
  ChainGeometry g;
  try {
    rates = std::make_unique_for_overwrite<StepRates[]>(codes.size());
    if (geometry) {
      g.steps.resize(codes.size());
      g.points.resize(codes.size());
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  const HarmonicRow centre = WalkRates(codes, rates.get(), perimeter);
  ComputeHarmonics({rates.get(), codes.size()}, perimeter, table);
  table[0] = centre;
  if (geometry) {
    WalkGeometry(codes, rates.get(), perimeter, g);
    *geometry = std::move(g);
  }
  return true;
}

}  // namespace

bool ComputeEllipticFourier(std::span<const std::int16_t> codes, HarmonicTable& table,
                            ChainGeometry& geometry) {
  double perimeter;
  return Analyse(codes, table, perimeter, &geometry);
}

bool ComputeEllipticFourier(std::span<const std::int16_t> codes, HarmonicTable& table,
                            double& perimeter) {
  return Analyse(codes, table, perimeter, nullptr);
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
