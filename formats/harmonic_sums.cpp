#include "formats/harmonic_sums.h"

#include <algorithm>
#include <cmath>

#include "formats/fourier_constants.h"
#include "formats/sine_cosine_lanes.h"

namespace tellix {
namespace {

// Harmonics n ... n + kLanes - 1 in the lanes: for every step the cosine and
// sine of m_n t_i, their change from the step before, and the four sums,
// each added in step order as the definition has them. Lanes past N repeat
// harmonic N and are not kept.
[[gnu::target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")]] void SumHarmonicLanes(
    const ChainGeometry& g, int n, int N, HarmonicRow* rows) {
  const double T = g.perimeter;
  const double inverseSqrt2 = 1 / std::sqrt(2.0);
  DoubleLanes m, f;
  for (int lane = 0; lane < kLanes; ++lane) {
    const int h = std::min(n + lane, N);
    m[lane] = (2.0 * h) * kPi / T;
    f[lane] = T / ((2.0 * h * h) * kPi * kPi);
  }
  DoubleLanes previousCos = m * 0 + 1, previousSin = m * 0;
  DoubleLanes sumXCos = m * 0, sumXSin = m * 0, sumYCos = m * 0, sumYSin = m * 0;
  for (std::size_t i = 0; i < g.steps.size(); ++i) {
    const ChainGeometry::Step& step = g.steps[i];
    // dx and dy are -1, 0 or 1 and dt is 1 or sqrt(2), so dx * (1 / dt) is
    // the quotient dx / dt, without a division per step.
    const double inverse = step.dt == 1 ? 1 : inverseSqrt2;
    const double xRate = step.dx * inverse, yRate = step.dy * inverse;
    const SineCosineLanes value = SineCosine(m * g.points[i].t);
    const DoubleLanes dCos = value.cosine - previousCos, dSin = value.sine - previousSin;
    sumXCos += xRate * dCos;
    sumXSin += xRate * dSin;
    sumYCos += yRate * dCos;
    sumYSin += yRate * dSin;
    previousCos = value.cosine;
    previousSin = value.sine;
  }
  for (int lane = 0; lane < kLanes && n + lane <= N; ++lane)
    rows[lane] = {f[lane] * sumXCos[lane], f[lane] * sumXSin[lane], f[lane] * sumYCos[lane],
                  f[lane] * sumYSin[lane]};
}

}  // namespace

void ComputeHarmonics(const ChainGeometry& geometry, HarmonicTable& table) {
  const int N = table.harmonics();
  for (int n = 1; n <= N; n += kLanes) SumHarmonicLanes(geometry, n, N, &table[n]);
}

}  // namespace tellix
