#include "formats/harmonic_sums.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "formats/fourier_constants.h"
#include "formats/sine_cosine_lanes.h"

namespace tellix {
namespace {

// One step as the harmonics see it: the arc length reached, dx/dt and dy/dt.
struct RateStep {
  double t;
  double xRate;
  double yRate;
};

std::vector<RateStep> PrepareSteps(const ChainGeometry& g) {
  std::vector<RateStep> steps(g.steps.size());
  const double inverseSqrt2 = 1 / std::sqrt(2.0);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const ChainGeometry::Step& step = g.steps[i];
    // dx and dy are -1, 0 or 1 and dt is 1 or sqrt(2), so dx * (1 / dt) is
    // the quotient dx / dt, without a division per step.
    const double inverse = step.dt == 1 ? 1 : inverseSqrt2;
    steps[i] = {g.points[i].t, step.dx * inverse, step.dy * inverse};
  }
  return steps;
}

// Harmonics n ... n + kLanes - 1 in the lanes: for every step the cosine and
// sine of m_n t_i, their change from the step before, and the four sums,
// each added in step order as the definition has them. Lanes past N repeat
// harmonic N and are not kept.
[[gnu::target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")]] void SumHarmonicLanes(
    std::span<const RateStep> steps, double T, int n, int N, HarmonicRow* rows) {
  DoubleLanes m, f;
  for (int lane = 0; lane < kLanes; ++lane) {
    const int h = std::min(n + lane, N);
    m[lane] = (2.0 * h) * kPi / T;
    f[lane] = T / ((2.0 * h * h) * kPi * kPi);
  }
  DoubleLanes previousCos = m * 0 + 1, previousSin = m * 0;
  DoubleLanes sumXCos = m * 0, sumXSin = m * 0, sumYCos = m * 0, sumYSin = m * 0;
  for (const RateStep& step : steps) {
    const SineCosineLanes value = SineCosine(m * step.t);
    const DoubleLanes dCos = value.cosine - previousCos, dSin = value.sine - previousSin;
    sumXCos += step.xRate * dCos;
    sumXSin += step.xRate * dSin;
    sumYCos += step.yRate * dCos;
    sumYSin += step.yRate * dSin;
    previousCos = value.cosine;
    previousSin = value.sine;
  }
  for (int lane = 0; lane < kLanes && n + lane <= N; ++lane)
    rows[lane] = {f[lane] * sumXCos[lane], f[lane] * sumXSin[lane], f[lane] * sumYCos[lane],
                  f[lane] * sumYSin[lane]};
}

}  // namespace

void ComputeHarmonics(const ChainGeometry& geometry, HarmonicTable& table) {
  const std::vector<RateStep> steps = PrepareSteps(geometry);
  const int N = table.harmonics();
  for (int n = 1; n <= N; n += kLanes) SumHarmonicLanes(steps, geometry.perimeter, n, N, &table[n]);
}

}  // namespace tellix
