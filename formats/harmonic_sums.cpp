#include "formats/harmonic_sums.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "formats/fourier_constants.h"
#include "formats/sine_cosine_lanes.h"

namespace tellix {
namespace {

// The harmonics go in groups of kLanes: group q holds q L + 1 ... q L + L.
// One walk over the steps sums up to kPassGroups groups.
constexpr int kPassGroups = 8;

double Angular(int harmonic, double T) {
  return (2.0 * harmonic) * kPi / T;
}

// The cosine and sine at the angle x from those at a (lanes) and at b (one
// angle for all lanes, |b| >= |a|), where x is close to a + b: the pair at
// a turned by b is the pair at the exact sum of the two doubles, and the
// turn on by the difference d = x - (a + b) (computed exactly: the rounding
// error of a + b and x - s are both exact) is cos d = 1, sin d = d, since d
// is a few units in the last place of x. Each value is so within a few
// units in the last place of the pair at x itself, as a sine-cosine would
// give it, at a fifth of the cost.
[[gnu::always_inline]] inline SineCosineLanes TurnedTo(const DoubleLanes& x, const DoubleLanes& a,
                                                       const SineCosineLanes& atA, double b,
                                                       double cosB, double sinB) {
  const DoubleLanes s = a + b;
  const DoubleLanes sumError = a - (s - b);
  const DoubleLanes d = (x - s) - sumError;
  const DoubleLanes cosine = cosB * atA.cosine - sinB * atA.sine;
  const DoubleLanes sine = sinB * atA.cosine + cosB * atA.sine;
  return {sine + cosine * d, cosine - sine * d};
}

// Groups q0 ... q0 + G - 1, `First` when q0 is 0. For every step the angles
// x = m_n t_i of harmonics 1 ... L and of one harmonic q L for each group
// are evaluated by sine-cosine, every other harmonic q L + r is the pair at
// r turned by the pair at q L and on to its own x (the angle the definition
// rounds). The four sums are added in step order as the definition has
// them. Lanes past N repeat harmonic N and are not kept.
template <int G, bool First>
[[gnu::target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")]] void SumPass(
    std::span<const StepRates> steps, double T, int q0, int N, HarmonicRow* rows) {
  // Lane j of the turning angles is harmonic (q0 + kTurnFirst + j) L: the
  // first group of all needs no turn.
  constexpr int kTurnFirst = First ? 1 : 0;
  constexpr int kTurnVectors = std::max((G - kTurnFirst + kLanes - 1) / kLanes, 1);
  DoubleLanes mBase, m[G], f[G], mTurn[kTurnVectors];
  for (int lane = 0; lane < kLanes; ++lane) {
    mBase[lane] = Angular(lane + 1, T);
    for (int v = 0; v < kTurnVectors; ++v)
      mTurn[v][lane] = Angular(std::min((q0 + kTurnFirst + v * kLanes + lane) * kLanes, N), T);
    for (int g = 0; g < G; ++g) {
      const int h = std::min((q0 + g) * kLanes + lane + 1, N);
      m[g][lane] = Angular(h, T);
      f[g][lane] = T / ((2.0 * h * h) * kPi * kPi);
    }
  }
  DoubleLanes previousCos[G], previousSin[G], sumXCos[G], sumXSin[G], sumYCos[G], sumYSin[G];
  for (int g = 0; g < G; ++g) {
    previousCos[g] = mBase * 0 + 1;
    previousSin[g] = sumXCos[g] = sumXSin[g] = sumYCos[g] = sumYSin[g] = mBase * 0;
  }
  for (const StepRates& step : steps) {
    const DoubleLanes a = mBase * step.t;
    const SineCosineLanes atA = SineCosine(a);
    DoubleLanes turn[kTurnVectors];
    SineCosineLanes atTurn[kTurnVectors];
#pragma GCC unroll 16
    for (int v = 0; v < kTurnVectors; ++v) {
      turn[v] = mTurn[v] * step.t;
      atTurn[v] = SineCosine(turn[v]);
    }
#pragma GCC unroll 16
    for (int g = 0; g < G; ++g) {
      const int j = g - kTurnFirst, v = j / kLanes, lane = j % kLanes;
      const SineCosineLanes value =
          First && g == 0 ? atA
                          : TurnedTo(m[g] * step.t, a, atA, turn[v][lane], atTurn[v].cosine[lane],
                                     atTurn[v].sine[lane]);
      const DoubleLanes dCos = value.cosine - previousCos[g], dSin = value.sine - previousSin[g];
      sumXCos[g] += step.xRate * dCos;
      sumXSin[g] += step.xRate * dSin;
      sumYCos[g] += step.yRate * dCos;
      sumYSin[g] += step.yRate * dSin;
      previousCos[g] = value.cosine;
      previousSin[g] = value.sine;
    }
  }
  for (int g = 0; g < G; ++g)
    for (int lane = 0; lane < kLanes && (q0 + g) * kLanes + lane + 1 <= N; ++lane)
      rows[g * kLanes + lane] = {f[g][lane] * sumXCos[g][lane], f[g][lane] * sumXSin[g][lane],
                                 f[g][lane] * sumYCos[g][lane], f[g][lane] * sumYSin[g][lane]};
}

template <bool First, std::size_t... G>
void RunPass(int groups, std::span<const StepRates> steps, double T, int q0, int N,
             HarmonicRow* rows, std::index_sequence<G...>) {
  ((groups == static_cast<int>(G) + 1 ? SumPass<G + 1, First>(steps, T, q0, N, rows) : void()),
   ...);
}

}  // namespace

void ComputeHarmonics(std::span<const StepRates> steps, double T, HarmonicTable& table) {
  const int N = table.harmonics(), groups = (N + kLanes - 1) / kLanes;
  constexpr auto kGroupCounts = std::make_index_sequence<kPassGroups>();
  for (int q0 = 0; q0 < groups; q0 += kPassGroups) {
    const int G = std::min(kPassGroups, groups - q0);
    HarmonicRow* rows = &table[q0 * kLanes + 1];
    if (q0 == 0)
      RunPass<true>(G, steps, T, q0, N, rows, kGroupCounts);
    else
      RunPass<false>(G, steps, T, q0, N, rows, kGroupCounts);
  }
}

}  // namespace tellix
