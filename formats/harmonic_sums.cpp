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
// Steps whose sine-cosines are evaluated ahead of their sums, on the stack.
constexpr std::size_t kChunkSteps = 128;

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

// The four sums of one group of harmonics, and the pair of the step before.
struct GroupSums {
  DoubleLanes previousCos, previousSin, xCos, xSin, yCos, ySin;

  [[gnu::always_inline]] void Add(const StepRates& step, const SineCosineLanes& value) {
    const DoubleLanes dCos = value.cosine - previousCos, dSin = value.sine - previousSin;
    xCos += step.xRate * dCos;
    xSin += step.xRate * dSin;
    yCos += step.yRate * dCos;
    ySin += step.yRate * dSin;
    previousCos = value.cosine;
    previousSin = value.sine;
  }
};

// Groups q0 ... q0 + G - 1, `First` when q0 is 0. For every step the angles
// x = m_n t_i of harmonics 1 ... L and of one harmonic q L for each group
// are evaluated by sine-cosine, every other harmonic q L + r is the pair at
// r turned by the pair at q L and on to its own x (the angle the definition
// rounds). The four sums are added in step order as the definition has
// them. Lanes past N repeat harmonic N and are not kept.
//
// The sine-cosines of a chunk of steps go first, then each group's turns
// and sums over the chunk: a group's sums stay in registers, and the
// sine-cosines of one step do not wait on the sums of the step before.
template <int G, bool First>
[[gnu::always_inline]] inline void SumPass(std::span<const StepRates> steps, double T, int q0,
                                           int N, HarmonicRow* rows) {
  // Lane j of the turning angles is harmonic (q0 + kTurnFirst + j) L: the
  // first group of all needs no turn.
  constexpr int kTurnFirst = First ? 1 : 0;
  constexpr int kTurnVectors = std::max((G - kTurnFirst + kLanes - 1) / kLanes, 1);
  DoubleLanes mBase{}, m[G], f[G], mTurn[kTurnVectors];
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
  GroupSums sums[G];
  for (GroupSums& group : sums) {
    group.previousCos = mBase * 0 + 1;
    group.previousSin = group.xCos = group.xSin = group.yCos = group.ySin = mBase * 0;
  }
  for (std::size_t start = 0; start < steps.size(); start += kChunkSteps) {
    const std::span<const StepRates> chunk =
        steps.subspan(start, std::min(kChunkSteps, steps.size() - start));
    SineCosineLanes atA[kChunkSteps], atTurn[kChunkSteps][kTurnVectors];
    for (std::size_t i = 0; i < chunk.size(); ++i) {
      atA[i] = SineCosine(mBase * chunk[i].t);
#pragma GCC unroll 16
      for (int v = 0; v < kTurnVectors; ++v) atTurn[i][v] = SineCosine(mTurn[v] * chunk[i].t);
    }
    for (int g = 0; g < G; ++g) {
      GroupSums group = sums[g];
      if (First && g == 0) {
        for (std::size_t i = 0; i < chunk.size(); ++i) group.Add(chunk[i], atA[i]);
      } else {
        const int j = g - kTurnFirst, v = j / kLanes, lane = j % kLanes;
        const DoubleLanes mGroup = m[g];
        const double mTurnGroup = mTurn[v][lane];
        for (std::size_t i = 0; i < chunk.size(); ++i) {
          const double t = chunk[i].t;
          group.Add(chunk[i], TurnedTo(mGroup * t, mBase * t, atA[i], mTurnGroup * t,
                                       atTurn[i][v].cosine[lane], atTurn[i][v].sine[lane]));
        }
      }
      sums[g] = group;
    }
  }
  for (int g = 0; g < G; ++g)
    for (int lane = 0; lane < kLanes && (q0 + g) * kLanes + lane + 1 <= N; ++lane)
      rows[g * kLanes + lane] = {f[g][lane] * sums[g].xCos[lane], f[g][lane] * sums[g].xSin[lane],
                                 f[g][lane] * sums[g].yCos[lane], f[g][lane] * sums[g].ySin[lane]};
}

template <bool First, std::size_t... G>
[[gnu::always_inline]] inline void RunPass(int groups, std::span<const StepRates> steps, double T,
                                           int q0, int N, HarmonicRow* rows,
                                           std::index_sequence<G...>) {
  ((groups == static_cast<int>(G) + 1 ? SumPass<G + 1, First>(steps, T, q0, N, rows) : void()),
   ...);
}

}  // namespace

// One clone per instruction set, each with every pass inlined: a function
// template cannot be cloned (clang refuses it), its instances inlined into a
// clone are compiled for the clone's target.
[[gnu::target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")]] void ComputeHarmonics(
    std::span<const StepRates> steps, double T, HarmonicTable& table) {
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
