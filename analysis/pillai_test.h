// The MANOVA test of equal group means by Pillai's trace, with its F
// approximation and a permutation p-value. The permutations are drawn from
// a seeded generator of our own, each from its own stream, so a run repeats
// exactly whatever the number of threads and the standard library.
#pragma once

#include <Eigen/Dense>
#include <cstdint>

#include "analysis/object_groups.h"

namespace tellix {

inline constexpr int kDefaultPermutations = 999;
inline constexpr std::uint64_t kDefaultPermutationSeed = 1;

struct PillaiResult {
  double trace = 0;  // V = tr(B (B + W)^-1)
  // The F approximation: F = ((2N + s + 1) / (2m + s + 1)) V / (s - V) on
  // s (2m + s + 1) and s (2N + s + 1) degrees of freedom.
  double f = 0;
  double df1 = 0;
  double df2 = 0;
  double pF = 1;
  int permutations = 0;
  // (1 + permutations with a trace at least V) / (1 + permutations);
  // 1 / (1 + permutations) at its floor.
  double pPermutation = 1;
};

// `data` holds one object per row; the caller has checked the sample with
// DiscriminantRefusal. `threads` of 0 uses every core.
PillaiResult PillaiTest(const Eigen::MatrixXd& data, const ObjectGroups& groups, int permutations,
                        std::uint64_t seed, int threads = 0);

}  // namespace tellix
