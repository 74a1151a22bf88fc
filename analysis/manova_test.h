// The MANOVA test of equal group means: the four statistics with their F
// approximations, and a permutation p-value for one of them. Each
// permutation is drawn from a stream of its own (split_mix.h), so a run
// repeats exactly whatever the number of threads.
#pragma once

#include <Eigen/Dense>
#include <array>
#include <cstdint>
#include <vector>

#include "analysis/manova_statistics.h"
#include "analysis/object_groups.h"

namespace tellix {

inline constexpr int kDefaultPermutations = 999;
inline constexpr std::uint64_t kDefaultPermutationSeed = 1;

struct ManovaTest {
  std::vector<double> eigenvalues;  // of W^-1 B, K of them, largest first
  // In the order of kManovaStatistics.
  std::array<ManovaApproximation, std::size(kManovaStatistics)> approximations;
  ManovaStatistic permuted = ManovaStatistic::Pillai;
  int permutations = 0;
  // (1 + permutations at least as extreme) / (1 + permutations);
  // 1 / (1 + permutations) at its floor.
  double pPermutation = 1;

  const ManovaApproximation& Of(ManovaStatistic statistic) const {
    return approximations[static_cast<std::size_t>(statistic)];
  }
};

// `data` holds one object per row; the caller has checked the sample with
// DiscriminantRefusal. `threads` of 0 uses every core.
ManovaTest TestManova(const Eigen::MatrixXd& data, const ObjectGroups& groups,
                      ManovaStatistic permuted, int permutations, std::uint64_t seed,
                      int threads = 0);

}  // namespace tellix
